/*
 * Turns a BundleID into a loaded bundle and shares it from a table. LoadAsset answers from the
 * table or joins a running load where it can; otherwise it starts seq_LoadBundle, which waits for
 * the cache, asks the server for the size if a download is due, polls the request once a frame and
 * stores the bundle. The outcome travels through a shared BundleLoadRecord: the sequence writes
 * it, callers watch it, and mLatest points at the newest one for the polling getters.
 */
#include "online/bundles/bundle_manager.h"

#include "core/game_utility_text.h"
#include "engine/base/log.h"
#include "engine/bundles/bundles_module.h"
#include "engine/loop/engine.h"
#include "engine/net/web_requests.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/build_settings.h"
#include "online/online_module.h"

#include <array>
#include <cassert>
#include <cctype>

namespace tw {
namespace {

constexpr std::uint32_t cBundleVersion = 10;
constexpr const char* cInvalidName = "INVALID";

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    // tolower is undefined for negative values other than EOF, so each char passes through
    // unsigned char first.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// The test is a range, so Chara_Pip must stay the first bundle and Stages_Miyako the last; a
// bundle added after it would be refused here.
bool isBundle(BundleID id) {
    const int value = static_cast<int>(id);
    return value >= static_cast<int>(BundleID::Chara_Pip) && value <= static_cast<int>(BundleID::Stages_Miyako) &&
           id != BundleID::_PACKAGED_;
}

// The app package as the platform names it; the engine reads "!/assets/NAME"
// from the packaged bundle folder whatever comes before.
std::string appDataPath() { return "/data/app/" + engine::BuildSettings::current().applicationId + "/base.apk"; }

std::string serverBase() {
    std::string base = engine::BuildSettings::current().bundleServerUrl;
    while (!base.empty() && base.back() == '/') base.pop_back();  // the settings file may end it with one
    return base;
}

// A load whose sequence is stopped (its host destroyed or deactivated) still
// ends, failed, so nothing waits on it for ever.
class FailIfStopped {
public:
    explicit FailIfStopped(std::shared_ptr<BundleLoadRecord> record) : mRecord(std::move(record)) {}
    // Runs when the sequence's frame goes away. A load that ended by itself has its result set
    // already and is left alone.
    ~FailIfStopped() {
        if (mRecord->isLoaded()) return;
        mRecord->result = BundleLoadRecord::cFailed;
        engine::Log::warning("[BundleManager] load of " + std::string(enumName(mRecord->id)) +
                             " stopped before it finished");
    }
    FailIfStopped(const FailIfStopped&) = delete;
    FailIfStopped& operator=(const FailIfStopped&) = delete;

private:
    std::shared_ptr<BundleLoadRecord> mRecord;
};

}  // namespace

engine::Ref<BundleManager> BundleManager::mInstance;

BundleManager& BundleManager::GetInstance() {
    engine::Engine* current = engine::Engine::current();
    assert(current && current->find<OnlineModule>() && "BundleManager used without an online module");
    if (BundleManager* live = mInstance.get(); live && &live->engine() == current) return *live;
    engine::SceneManager& scenes = current->scenes();
    engine::SceneObject& object = scenes.createObject(cObjectName);
    BundleManager& made = object.addComponent<BundleManager>();
    scenes.keepAcrossScenes(object);
    mInstance = engine::Ref<BundleManager>(&made);
    return made;
}

void BundleManager::reset() { mInstance = {}; }

bool BundleManager::isPackaged(BundleID id) { return static_cast<int>(id) < static_cast<int>(BundleID::_PACKAGED_); }

std::string BundleManager::getBundleName(BundleID id) {
    if (!isBundle(id)) return cInvalidName;
    // The general rule below would give "hat_flowerclown" instead.
    if (id == BundleID::Hat_FlowerClown) return "hat_flower";
    std::string_view name = enumName(id);
    // Only these two prefixes go: Stages_Canyon becomes "canyon", while Hat_Crown keeps its own
    // and becomes "hat_crown".
    for (std::string_view prefix : {"Chara_", "Stages_"}) {
        if (name.starts_with(prefix)) name.remove_prefix(prefix.size());
    }
    return lowerCase(name);
}

std::uint32_t BundleManager::getBundleVersion(BundleID id) { return isBundle(id) ? cBundleVersion : 0; }

std::string BundleManager::getBundleAddress(BundleID id) {
    const std::string name = getBundleName(id);
    if (isPackaged(id)) return "jar:file://" + appDataPath() + "!/assets/" + name;
    return serverBase() + "/" + name;
}

// Makes a record that has ended from the start, so a caller waiting on it goes on at once; no
// sequence runs and mInFlight is untouched.
std::shared_ptr<BundleLoadRecord> BundleManager::finished(BundleID id, std::int32_t result) {
    auto record = std::make_shared<BundleLoadRecord>();
    record->id = id;
    record->result = result;
    return record;
}

std::shared_ptr<const BundleLoadRecord> BundleManager::LoadAsset(BundleID id) {
    if (!isBundle(id)) {
        mLatest = finished(id, BundleLoadRecord::cFailed);
        return mLatest;
    }
    if (mLoadedBundles.contains(id)) {
        mLatest = finished(id, BundleLoadRecord::cSucceeded);
        return mLatest;
    }
    // A second load of a bundle still on its way would fetch it twice and
    // race to store it; it waits for the first instead.
    if (const auto running = mInFlight.find(id); running != mInFlight.end() && !running->second->isLoaded()) {
        mLatest = running->second;
        return mLatest;
    }
    auto record = std::make_shared<BundleLoadRecord>();
    record->id = id;
    // Entries are not erased when a load ends, so this may replace a finished record, as when a
    // failed load is tried again.
    mInFlight[id] = record;
    // Set before the sequence starts, because setProgress and setContentSize write the shared
    // values only for the record in mLatest.
    mLatest = record;
    (void)startSequence(seq_LoadBundle(id, record), "seq_LoadBundle");
    return record;
}

// Loads can overlap. If A runs and B starts, mLatest is B's record, so A's progress goes on in its
// own record and no longer shows in mProgress.
void BundleManager::setProgress(const BundleLoadRecord& record, float progress) {
    if (mLatest.get() == &record) mProgress = progress;
}

void BundleManager::setContentSize(const BundleLoadRecord& record, std::int32_t bytes) {
    if (mLatest.get() == &record) mContentSize = bytes;
}

engine::Sequence BundleManager::seq_LoadBundle(BundleID id, std::shared_ptr<BundleLoadRecord> record) {
    // Declared first so that a stop at any later wait is covered. Each exit below must set the
    // result before it returns, or the guard reports the load as stopped.
    FailIfStopped guard(record);
    if (mLoadedBundles.contains(id)) {
        record->result = BundleLoadRecord::cSucceeded;
        co_return;
    }
    const std::string address = getBundleAddress(id);
    const std::uint32_t version = getBundleVersion(id);
    engine::BundlesModule& bundles = module<engine::BundlesModule>();
    engine::BundleCache& cache = bundles.cache();
    if (!cache.isReady()) co_await engine::wait::until([&cache] { return cache.isReady(); });

    // A cached or packaged bundle needs no download, so its size is 0 and no header request is
    // sent.
    if (cache.holds(address, version) || static_cast<int>(id) <= static_cast<int>(BundleID::_PACKAGED_)) {
        record->contentSize = 0;
        setContentSize(*record, 0);
    } else {
        engine::WebRequest header = bundles.web().head(address, module<OnlineModule>().headerLimits());
        co_await engine::wait::until([&header] { return header.isDone(); });
        if (!header.error().empty()) {
            record->result = BundleLoadRecord::cFailed;
            engine::Log::error("[BundleManager] header error : " + header.error());
            co_return;
        }
        record->contentSize = GameUtility::parseInt(header.header("Content-Length").value_or(""));
        setContentSize(*record, record->contentSize);
    }

    engine::BundleRequest request = bundles.request(address, version, 0);
    // Reaching 1 only ends the wait; whether the request worked is read from its error afterwards.
    for (float progress = request.progress(); progress < 1.0f; progress = request.progress()) {
        record->progress = progress;
        setProgress(*record, progress);
        co_await engine::wait::endOfFrame();
    }
    if (!request.error().empty()) {
        record->result = BundleLoadRecord::cFailed;
        engine::Log::error("[BundleManager] error : " + request.error() + " / path: " + address);
        co_return;
    }
    // The bundle enters the table before the result says success, so a caller watching the record
    // can take assets at once.
    mLoadedBundles[id] = request.bundle();
    request.release();
    record->result = BundleLoadRecord::cSucceeded;
}

// Only the table is touched: a load of this bundle still running goes on and puts it in the table
// when it succeeds.
void BundleManager::UnloadAsset(BundleID id) {
    const auto found = mLoadedBundles.find(id);
    if (found == mLoadedBundles.end()) return;
    found->second->unload(true);
    mLoadedBundles.erase(found);
}

void BundleManager::UnloadAll() {
    for (auto& [id, bundle] : mLoadedBundles) bundle->unload(true);
    mLoadedBundles.clear();
}

}  // namespace tw
