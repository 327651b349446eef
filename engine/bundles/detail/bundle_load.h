#pragma once

#include "engine/bundles/bundle.h"
#include "engine/net/request_limits.h"
#include "engine/net/web_request.h"
#include "engine/scene/scene_file.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

namespace engine {

class BundleCache;
class WebRequests;

namespace detail {

// What a load uses of its module while it advances.
struct BundleLoadServices {
    BundleCache& cache;
    WebRequests& web;
    const SceneFile::Sources& sources;
    const RequestLimits& limits;
    const std::filesystem::path& packageFolder;
};

// One bundle request from start to delivery: refused at once, or read from
// the package or the cache, or downloaded (and then cached), in the
// background phase. Shared by the module and the request's handle.
class BundleLoad {
public:
    BundleLoad(std::string url, std::uint32_t version, std::uint32_t checksum, BundleLoadServices& services);

    void advance(BundleLoadServices& services);
    // Cancels a download in flight and lets go of what was delivered; a
    // load not yet done ends, failed.
    void release();

    const std::string& url() const { return mUrl; }
    bool isDone() const { return mStage == Stage::Done; }
    float progress() const;
    const std::string& error() const { return mError; }
    const std::shared_ptr<Bundle>& bundle() const { return mBundle; }

private:
    enum class Stage { Package, Cache, Download, Done };

    void readPackage(BundleLoadServices& services);
    void readCache(BundleLoadServices& services);
    void startDownload(BundleLoadServices& services);
    void finishDownload(BundleLoadServices& services);
    Result<std::shared_ptr<Bundle>> unpack(std::span<const std::uint8_t> bytes, BundleLoadServices& services) const;
    void finish(std::shared_ptr<Bundle> bundle, std::string error);

    std::string mUrl;
    std::uint32_t mVersion;
    std::uint32_t mChecksum;  // 0: not checked
    Stage mStage = Stage::Done;
    std::filesystem::path mPackagePath;
    WebRequest mDownload;
    std::string mError;
    std::shared_ptr<Bundle> mBundle;
};

}  // namespace detail
}  // namespace engine
