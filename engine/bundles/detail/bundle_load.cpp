/*
 * Takes one bundle from its address to a result as a small state machine. The constructor
 * classifies the address and picks the first stage: a refused one ends there, a package path waits
 * to be read, and a web address goes to the cache if that version is held, otherwise straight to
 * download. advance() runs the current stage's step, and bytes from all three sources pass through
 * unpack(). A cached copy that fails falls back to a download; other failures end in finish(),
 * which sets stage, bundle and error together.
 */
#include "engine/bundles/detail/bundle_load.h"

#include "engine/base/log.h"
#include "engine/bundles/bundle_address.h"
#include "engine/bundles/bundle_cache.h"
#include "engine/bundles/bundle_folder.h"
#include "engine/bundles/bundle_reader.h"
#include "engine/bundles/detail/bytes.h"
#include "engine/net/web_requests.h"
#include "engine/storage/file_store.h"

#include <algorithm>
#include <cmath>
#include <system_error>

namespace engine::detail {
namespace {

// Only a finished load reads 1, so a download whose last byte is in but not yet looked at reads just below.
const float cBelowOne = std::nextafter(1.0f, 0.0f);

}  // namespace

BundleLoad::BundleLoad(std::string url, std::uint32_t version, std::uint32_t checksum, BundleLoadServices& services)
    : mUrl(std::move(url)), mVersion(version), mChecksum(checksum) {
    BundleAddress address = BundleAddress::classify(mUrl, services.packageFolder);
    switch (address.kind) {
        case BundleAddress::Kind::Refused: finish(nullptr, "refused: " + address.reason); break;
        case BundleAddress::Kind::Package:
            mPackagePath = std::move(address.path);
            mStage = Stage::Package;
            break;
        case BundleAddress::Kind::Web:
            // Only asks whether a copy is held. Reading and checking it wait for advance(), which
            // is where an unusable copy shows up.
            if (services.cache.holds(mUrl, mVersion)) {
                mStage = Stage::Cache;
            } else {
                startDownload(services);
            }
            break;
    }
}

float BundleLoad::progress() const {
    if (mStage == Stage::Done) return 1.0f;
    // A download reporting 1.0 reads as about 0.99999994 until finishDownload() has run.
    if (mStage == Stage::Download) return std::min(mDownload.progress(), cBelowOne);
    return 0.0f;
}

// Runs at most one step per call: a cached copy found unusable starts its download in this call,
// and that download is looked at in a later one.
void BundleLoad::advance(BundleLoadServices& services) {
    switch (mStage) {
        case Stage::Package: readPackage(services); break;
        case Stage::Cache: readCache(services); break;
        case Stage::Download:
            if (mDownload.isDone()) finishDownload(services);
            break;
        case Stage::Done: break;
    }
}

void BundleLoad::release() {
    mDownload = WebRequest();
    mBundle.reset();
    // A load that was already done keeps its own error text; only an unfinished one is marked as
    // released.
    if (mStage != Stage::Done) {
        mStage = Stage::Done;
        mError = "released";
    }
}

void BundleLoad::readPackage(BundleLoadServices& services) {
    std::error_code ec;
    // A folder is packed into bundle bytes on the spot, so it goes through the same unpack() as a
    // packed file. The error-code overload keeps is_directory from throwing: a path that cannot be
    // examined counts as no folder, and the file read then supplies the error.
    Result<std::vector<std::uint8_t>> bytes =
        std::filesystem::is_directory(mPackagePath, ec)
            ? BundleFolder::pack(mPackagePath)
            : FileStore(mPackagePath.parent_path()).read(mPackagePath.filename().string());
    if (!bytes) return finish(nullptr, "no packaged bundle: " + bytes.error());
    Result<std::shared_ptr<Bundle>> bundle = unpack(bytes.value(), services);
    finish(bundle ? bundle.value() : nullptr, bundle.error());
}

// A cached copy that no longer reads as the bundle asked for is dropped and fetched again.
void BundleLoad::readCache(BundleLoadServices& services) {
    Result<std::vector<std::uint8_t>> bytes = services.cache.load(mUrl, mVersion);
    // An unreadable copy, bytes that are no bundle and a checksum mismatch all become one failed
    // result here, so they share the fallback below.
    Result<std::shared_ptr<Bundle>> bundle =
        bytes ? unpack(bytes.value(), services) : Result<std::shared_ptr<Bundle>>::failure(bytes.error());
    if (bundle) return finish(bundle.value(), "");
    Log::warning("[BundleRequest] cached " + mUrl + " is unusable (" + bundle.error() + "); downloading it again");
    (void)services.cache.remove(mUrl, mVersion);
    startDownload(services);
}

void BundleLoad::startDownload(BundleLoadServices& services) {
    mDownload = services.web.get(mUrl, services.limits);
    mStage = Stage::Download;
}

void BundleLoad::finishDownload(BundleLoadServices& services) {
    // Moved into a local so that the request and its body are let go on every return path, yet
    // outlast the unpacking and storing below.
    WebRequest download = std::move(mDownload);
    if (!download.error().empty()) return finish(nullptr, download.error());
    Result<std::shared_ptr<Bundle>> bundle = unpack(asBytes(download.body()), services);
    if (!bundle) return finish(nullptr, bundle.error());
    // Stored only after unpack() succeeded, so bytes that fail the format or checksum test are not
    // cached. A failed store costs just a warning, as the bundle is already built.
    if (Status stored = services.cache.store(mUrl, mVersion, asBytes(download.body())); !stored) {
        Log::warning("[BundleRequest] " + mUrl + " loaded but not cached: " + stored.error());
    }
    finish(bundle.value(), "");
}

Result<std::shared_ptr<Bundle>> BundleLoad::unpack(std::span<const std::uint8_t> bytes,
                                                   BundleLoadServices& services) const {
    Result<BundleContents> contents = BundleReader::read(bytes);
    if (!contents) return Result<std::shared_ptr<Bundle>>::failure("not a bundle: " + contents.error());
    // Compares the checksum the reader delivered, so the bytes must have been read first. Both
    // values are padded to 8 digits: 0x1A2B is reported as 0x00001a2b.
    if (mChecksum != 0 && contents.value().checksum != mChecksum) {
        return Result<std::shared_ptr<Bundle>>::failure("checksum 0x" + hexDigits(contents.value().checksum, 8) +
                                                        ", expected 0x" + hexDigits(mChecksum, 8));
    }
    return Bundle::build(mUrl, contents.value(), services.sources);
}

// Success is judged by the error text, not by the bundle, so a caller passing a null bundle must
// pass a non-empty error with it.
void BundleLoad::finish(std::shared_ptr<Bundle> bundle, std::string error) {
    mStage = Stage::Done;
    mBundle = std::move(bundle);
    mError = std::move(error);
    if (mError.empty()) {
        Log::info("[BundleRequest] loaded " + mUrl);
    } else {
        Log::warning("[BundleRequest] cannot load " + mUrl + ": " + mError);
    }
}

}  // namespace engine::detail
