// The snapshot screen's shot: the layout leaves the picture, the screen is
// captured, and the picture goes to the share sheet. It runs on real time,
// since the game is paused while the screen is open.
#include "screens/ui_snapshot.h"

#include "core/world.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/scene/scene_object.h"
#include "screens/share_image.h"
#include "screens/ui_messages.h"
#include "screens/unscaled_wait.h"
#include "stage/bingo_type.h"
#include "stage/sequence_data.h"

namespace tw {
namespace {

constexpr float cShotPause = 0.1f;     // real seconds around the capture
constexpr float cShotTimeout = 10.0f;  // real seconds
constexpr int cShotMessage = 17010;

// However the shot ends, the layout comes back and the screen takes input
// again, or the paused game would be stuck behind it.
class ShotGuard {
public:
    ShotGuard(std::optional<ObjectHolder>& root, bool& shooting) : mRoot(root), mShooting(shooting) {
        if (mRoot) mRoot->setActive(false);
        mShooting = true;
    }
    ~ShotGuard() {
        if (mRoot) mRoot->setActive(true);
        mShooting = false;
    }
    ShotGuard(const ShotGuard&) = delete;
    ShotGuard& operator=(const ShotGuard&) = delete;

private:
    std::optional<ObjectHolder>& mRoot;
    bool& mShooting;
};

}  // namespace

engine::Sequence UISnapshot::seq_Shot(engine::Ref<World> world) {
    const ShotGuard guard(mUIRoot, mIsShooting);
    const bool removed = ShareImage::remove("UISnapshot");
    co_await UnscaledWait(cShotPause);
    ShareImage::capture(*this);
    const float deadline = engine::Time::realtimeSinceStartup() + cShotTimeout;
    while (deadline > engine::Time::realtimeSinceStartup() && !ShareImage::exists()) co_await engine::wait::frame();

    mUIRoot->setActive(true);
    if (engine::SceneObject* flash = mFlash.get()) flash->setActive(true);
    if (World* w = world.get()) w->playSE(SoundEffect::Screenshot);
    engine::Log::info("[UISnapshot] snap");
    co_await UnscaledWait(cShotPause);

    if (World* w = world.get()) {
        if (SequenceData* data = w->getSequenceData()) data->addBingoScore(BingoType::ShareGame);
    }
    ShareImage::share("UISnapshot", UIMessages::getText(cShotMessage), removed);
}

}  // namespace tw
