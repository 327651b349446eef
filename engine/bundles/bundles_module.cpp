/*
 * Creates loads for requested bundles, advances the unfinished ones in the background phase, and
 * lends bundle scenes to the engine's scene library until their loads are done. request() returns
 * a handle to a load that the module also holds while it is unfinished, since only
 * backgroundWork() moves it on. loadScene() adds the scene under its name, starts the additive
 * load and records the operation; forgetAppliedScenes() watches that record to take the scene
 * back.
 */
#include "engine/bundles/bundles_module.h"

#include "engine/base/log.h"
#include "engine/bundles/detail/bundle_load.h"
#include "engine/loop/engine.h"
#include "engine/net/web_requests.h"
#include "engine/storage/asset_paths.h"
#include "engine/storage/build_settings.h"
#include "engine/storage/data_folder.h"

#include <algorithm>

namespace engine {
namespace {

// Fills in only what the caller left empty. limits is always set afterwards, which is why the rest
// of the module dereferences it without a test.
BundleSettings withDefaults(BundleSettings settings) {
    if (settings.packageFolder.empty()) settings.packageFolder = BundlesModule::packedFolder();
    if (settings.cacheFolder.empty()) settings.cacheFolder = DataFolder::current() / "bundles";
    if (!settings.limits) settings.limits = BundlesModule::downloadLimits(BuildSettings::current());
    return settings;
}

}  // namespace

std::filesystem::path BundlesModule::packedFolder() { return TW_BUNDLE_DIR; }

RequestLimits BundlesModule::downloadLimits(const BuildSettings& build) {
    RequestLimits limits;
    limits.maxBodyBytes = BundleFormat::cMaxBundleBytes;
    limits.stallLimit = std::chrono::seconds(build.bundleSlowWindowSeconds);
    limits.minBytesPerSecond = std::size_t(build.bundleMinBytesPerSecond);
    limits.timeout = std::chrono::seconds(build.bundleDeadlineSeconds);
    return limits;
}

BundlesModule::BundlesModule(Engine& engine, BundleSettings settings)
    : BundlesModule(engine, std::make_unique<WebRequests>(), nullptr, std::move(settings)) {}

BundlesModule::BundlesModule(Engine& engine, WebRequests& web, BundleSettings settings)
    : BundlesModule(engine, nullptr, &web, std::move(settings)) {}

// One of ownWeb and sharedWeb must be non-null; each public constructor passes exactly one. mWeb
// is bound through the member mOwnWeb because the parameter has been moved from by then. Members
// initialise in declaration order, so mOwnWeb has to stay declared before mWeb, and mSettings
// before mCache.
BundlesModule::BundlesModule(Engine& engine, std::unique_ptr<WebRequests> ownWeb, WebRequests* sharedWeb,
                             BundleSettings settings)
    : mEngine(engine),
      mSettings(withDefaults(std::move(settings))),
      mOwnWeb(std::move(ownWeb)),
      mWeb(mOwnWeb ? *mOwnWeb : *sharedWeb),
      mCache(mSettings.cacheFolder) {
    mEngine.addModule(*this);
}

BundlesModule::~BundlesModule() {
    mEngine.removeModule(*this);
    for (const LentScene& lent : mLentScenes) mEngine.library().removeScene(lent.name);
    // Handles may outlive the module; what they wait for ends here, failed.
    for (const auto& load : mLoads) load->release();
}

BundleRequest BundlesModule::request(std::string_view url, std::uint32_t version, std::uint32_t checksum) {
    // Only a bundle of references, made anew for each use: a load takes it as an argument and does
    // not store it, as the load may outlive the module.
    detail::BundleLoadServices services{mCache, mWeb, mEngine.library().sources(), *mSettings.limits,
                                        mSettings.packageFolder};
    auto load = std::make_shared<detail::BundleLoad>(std::string(url), version, checksum, services);
    // A refused address is already done when the constructor returns, so it skips the list and
    // lives through its handle alone.
    if (!load->isDone()) mLoads.push_back(load);
    return BundleRequest(std::move(load));
}

std::shared_ptr<SceneOperation> BundlesModule::loadScene(const Bundle& bundle, std::string_view sceneName) {
    const std::vector<ObjectSpec>* roots = bundle.scene(sceneName);
    if (!roots) {
        Log::error("[BundlesModule] bundle '" + bundle.name() + "' holds no scene named '" + std::string(sceneName) +
                   "'" + (bundle.isLoaded() ? "" : " (unloaded)"));
        return nullptr;
    }
    std::shared_ptr<const SceneFile::Sources> sources = bundle.sources();
    mEngine.library().addScene(std::string(sceneName), *roots, sources.get());
    std::shared_ptr<SceneOperation> operation = mEngine.scenes().loadSceneAsync(sceneName, LoadMode::Additive);
    mLentScenes.push_back({std::string(sceneName), operation});
    // Several scenes loaded from the same sources add one entry, not one each.
    if (std::find(mSceneSources.begin(), mSceneSources.end(), sources) == mSceneSources.end()) {
        mSceneSources.push_back(std::move(sources));
    }
    return operation;
}

void BundlesModule::backgroundWork() {
    // Stepped before the loads look at their downloads, so a transfer that ends in this step can
    // be finished in the same phase.
    if (mOwnWeb) mOwnWeb->step();
    detail::BundleLoadServices services{mCache, mWeb, mEngine.library().sources(), *mSettings.limits,
                                        mSettings.packageFolder};
    for (const auto& load : mLoads) load->advance(services);
    // Dropping a done load here does not lose its result: the request's handle shares ownership
    // and can still read it.
    std::erase_if(mLoads, [](const auto& load) { return load->isDone(); });
    forgetAppliedScenes();
}

// Scene loads apply after the background work, so a lent scene is given
// back in the frame after its load went in.
void BundlesModule::forgetAppliedScenes() {
    std::vector<std::string> applied;
    std::erase_if(mLentScenes, [&applied](const LentScene& lent) {
        // A null operation counts as done, so its scene is given back as well.
        if (lent.operation && !lent.operation->isDone()) return false;
        applied.push_back(lent.name);
        return true;
    });
    for (const std::string& name : applied) {
        // The same name can be lent more than once. With two entries for one scene and only the
        // first load done, the name stays in the library until the second is done too.
        const bool stillLent = std::any_of(mLentScenes.begin(), mLentScenes.end(),
                                           [&name](const LentScene& lent) { return lent.name == name; });
        if (!stillLent) mEngine.library().removeScene(name);
    }
}

}  // namespace engine
