#pragma once

#include "engine/bundles/bundle.h"
#include "engine/bundles/bundle_cache.h"
#include "engine/bundles/bundle_format.h"
#include "engine/bundles/bundle_request.h"
#include "engine/loop/engine_module.h"
#include "engine/net/request_limits.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;
class SceneOperation;
struct BuildSettings;
class WebRequests;

struct BundleSettings {
    std::filesystem::path packageFolder{};  // empty: the build's packed bundles
    std::filesystem::path cacheFolder{};    // empty: <data folder>/bundles
    // Each download; none: downloadLimits of the build's settings.
    std::optional<RequestLimits> limits{};
};

// Asset bundles for the engine: requests through the cache, advanced in the
// background phase, and additive scene loads from a loaded bundle.
class BundlesModule : public EngineModule {
public:
    // Owns its web requests and steps them in its background work.
    explicit BundlesModule(Engine& engine, BundleSettings settings = {});
    // Shares the engine's web requests; their owner steps them.
    BundlesModule(Engine& engine, WebRequests& web, BundleSettings settings = {});
    ~BundlesModule() override;
    BundlesModule(const BundlesModule&) = delete;
    BundlesModule& operator=(const BundlesModule&) = delete;

    // A bundle's size cap, the build's deadline and its slowest rate.
    static RequestLimits downloadLimits(const BuildSettings& build);
    // Where the build packs the bundles (build/<preset>/bundles): the app's
    // own ones read from there as from the package.
    static std::filesystem::path packedFolder();

    BundleCache& cache() { return mCache; }
    WebRequests& web() { return mWeb; }
    const std::filesystem::path& packageFolder() const { return mSettings.packageFolder; }

    // checksum 0: not checked. Otherwise a bundle whose payload CRC-32
    // differs fails and is not cached. version keys the cache for web
    // addresses; package bundles are read where they lie.
    [[nodiscard]] BundleRequest request(std::string_view url, std::uint32_t version, std::uint32_t checksum = 0);

    // Loads a scene the bundle holds, additively, through the scene manager:
    // applied in a background phase like any scene load. Null, logged, when
    // the bundle holds no such scene.
    std::shared_ptr<SceneOperation> loadScene(const Bundle& bundle, std::string_view sceneName);

    void backgroundWork() override;

private:
    BundlesModule(Engine& engine, std::unique_ptr<WebRequests> ownWeb, WebRequests* sharedWeb,
                  BundleSettings settings);
    void forgetAppliedScenes();

    struct LentScene {
        std::string name;
        std::shared_ptr<SceneOperation> operation;
    };

    Engine& mEngine;
    BundleSettings mSettings;  // its limits always set
    std::unique_ptr<WebRequests> mOwnWeb;
    WebRequests& mWeb;
    BundleCache mCache;
    std::vector<std::shared_ptr<detail::BundleLoad>> mLoads;
    std::vector<LentScene> mLentScenes;  // handed to the scene library until their load is applied
    // Objects of a scene from a bundle may point at its templates for as long
    // as they live, which the module cannot tell; it keeps them until it goes.
    std::vector<std::shared_ptr<const SceneFile::Sources>> mSceneSources;
};

}  // namespace engine
