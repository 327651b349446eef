#pragma once

#include "online/bundles/bundle_id.h"
#include "online/bundles/bundle_load_record.h"

#include "engine/base/ref.h"
#include "engine/bundles/bundle.h"
#include "engine/net/request_limits.h"
#include "engine/scene/component.h"
#include "engine/sequence/sequence.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class BundlesModule;
class SceneManager;
}  // namespace engine

namespace tw {

// The one way the game loads asset bundles: by BundleID, from the app
// package or the content server through the engine's bundle cache. It keeps
// every loaded bundle in one table and takes assets out of them by name.
//
// IsLoaded, IsLoadSucceed, getProgress and getContentSize describe the most
// recent load, as the game's polling callers expect. LoadAsset also hands
// back that load's own record; waits inside the game's sequences watch the
// record, so another caller's load never ends them early.
class BundleManager : public engine::Component {
public:
    static constexpr const char* cObjectName = "_BundleManager";

    // A size question should be quick: half a minute at most, all told.
    static constexpr engine::RequestLimits cHeaderLimits{.stallLimit = std::chrono::seconds(10),
                                                         .connectTimeout = std::chrono::milliseconds(10'000),
                                                         .timeout = std::chrono::milliseconds(30'000)};

    // Made on first use in the current engine, which needs an OnlineModule
    // (again after its object was destroyed, or in another engine).
    static BundleManager& GetInstance();
    // Forgets the instance, as before first use; its object stays the scene's.
    static void reset();

    // The file name ("pip", "hat_flower"); "INVALID" for _PACKAGED_ and
    // anything outside Chara_Pip..Stages_Miyako.
    static std::string getBundleName(BundleID id);
    // The cache version: 10, or 0 where the name is "INVALID".
    static std::uint32_t getBundleVersion(BundleID id);
    // App-package bundles at "jar:file://<app path>!/assets/NAME", the others
    // at the content server's base address + "/NAME".
    static std::string getBundleAddress(BundleID id);

    // Invalid fails at once; a bundle in the table succeeds at once; a load
    // of the same bundle still running is joined; otherwise a new load
    // starts on the manager's object.
    std::shared_ptr<const BundleLoadRecord> LoadAsset(BundleID id);
    bool IsLoaded() const { return GetResult() != BundleLoadRecord::cRunning; }
    bool IsLoadSucceed() const { return GetResult() == BundleLoadRecord::cSucceeded; }
    std::int32_t GetResult() const { return mLatest ? mLatest->result : BundleLoadRecord::cRunning; }
    float getProgress() const { return mProgress; }
    std::int32_t getContentSize() const { return mContentSize; }  // bytes

    bool isHeld(BundleID id) const { return mLoadedBundles.contains(id); }

    // T is engine::Template or engine::Sprite. Null when the bundle is
    // not in the table or holds no such asset (the bundle logs that).
    template <class T>
    std::shared_ptr<const T> GetAsset(std::string_view assetName, BundleID id) {
        const auto found = mLoadedBundles.find(id);
        if (found == mLoadedBundles.end()) return nullptr;
        return found->second->loadAsset<T>(assetName);
    }

    // Assets already taken out stay usable.
    void UnloadAsset(BundleID id);
    void UnloadAll();

    // Brings one bundle into the table; LoadAsset starts it.
    engine::Sequence seq_LoadBundle(BundleID id, std::shared_ptr<BundleLoadRecord> record);

private:
    static bool isPackaged(BundleID id);
    void setProgress(const BundleLoadRecord& record, float progress);
    void setContentSize(const BundleLoadRecord& record, std::int32_t bytes);
    std::shared_ptr<BundleLoadRecord> finished(BundleID id, std::int32_t result);

    static engine::Ref<BundleManager> mInstance;

    std::map<BundleID, std::shared_ptr<engine::Bundle>> mLoadedBundles;
    std::map<BundleID, std::shared_ptr<BundleLoadRecord>> mInFlight;
    std::shared_ptr<const BundleLoadRecord> mLatest;  // none before the first load
    float mProgress = 0.0f;
    std::int32_t mContentSize = 0;
};

}  // namespace tw
