/*
 * Runs a capsule draw on each tap, as a sequence spread over many frames. The update starts the
 * sequence and mDrawing keeps a second one from starting until the first has opened the capsule.
 * The world and its character manager are looked up afresh and may be absent, in which case the
 * loading is skipped.
 */
#include "app/capsule_demo.h"

#include "ball/rumbball.h"
#include "ball/rumblet.h"
#include "ball/rumblet_manager.h"
#include "core/game_utility_scene.h"
#include "core/world.h"
#include "engine/input/input.h"
#include "engine/scene/field_registrar.h"
#include "engine/scene/scene_object.h"
#include "engine/sequence/wait.h"

namespace app {

void CapsuleDemo::update() {
    // The hub's ball waits frozen: taps belong to the draw.
    tw::World* world = tw::GameUtility::findComponent<tw::World>(sceneObject().manager(), "_World");
    tw::Rumblet* ball = world ? world->getRumblet() : nullptr;
    if (ball && ball->isCharaState(tw::CharaState::Idle)) ball->setFreeze(true);
    // Taps made during a draw are dropped, not queued.
    if (mDrawing || !mCapsule || !engine::Input::primaryPointerDown()) return;
    mDrawing = true;
    (void)startSequence(seq_Draw(), "seq_Draw");
}

engine::Sequence CapsuleDemo::seq_Draw() {
    tw::Rumbball& capsule = *mCapsule;
    capsule.reset();
    // The count picks the look before it goes up: draws 0, 1 and 2 give gold, red and plain, and
    // draw 3 gives gold again.
    switch (mDraws++ % 3) {
        case 0: capsule.setAsGolden(mGoldLight, mGold); break;
        case 1: capsule.setAsGolden(mRed, mPlain); break;
        default: capsule.setAsGolden(mPlain, mPlain); break;
    }
    tw::World* world = tw::GameUtility::findComponent<tw::World>(sceneObject().manager(), "_World");
    tw::RumbletManager* manager = world ? world->getRumbletManager() : nullptr;
    if (manager) {
        (void)manager->loadRumbletObj(mChara);
        if (mDecor != tw::DecorID::Invalid) co_await manager->loadDecorObj(mDecor);
        // The load started above is not awaited itself, so this polls until the model is there for
        // setInnerChara.
        co_await engine::wait::until([manager, this] { return manager->hasRumbletObj(mChara); });
    }
    // The capsule may have gone during a wait, so the reference is used again only after this
    // check.
    if (!mCapsule) co_return;
    capsule.invoke();
    co_await engine::wait::whilst([this] { return mCapsule && mCapsule->isAvailable(); });
    if (!mCapsule) co_return;
    capsule.setInnerChara(mChara, mDecor);
    capsule.bang();
    mDrawing = false;
}

void CapsuleDemo::describe(engine::FieldRegistrar<CapsuleDemo>& r) {
    r.field("mCapsule", &CapsuleDemo::mCapsule)
        .field("mChara", &CapsuleDemo::mChara)
        .field("mDecor", &CapsuleDemo::mDecor)
        .field("mGold", &CapsuleDemo::mGold)
        .field("mGoldLight", &CapsuleDemo::mGoldLight)
        .field("mRed", &CapsuleDemo::mRed)
        .field("mPlain", &CapsuleDemo::mPlain);
}

}  // namespace app
