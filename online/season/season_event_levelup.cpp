/*
 * Plays the tree panel from opening to closing as one coroutine. It freezes the ball, turns the
 * home camera to the tree, then moves held items into the progress one at a time, updating the
 * gauge for each and the tree at each new level. Reaching the top level gives the prize and ends
 * the feeding early. A last touch closes the panel, gives the camera back to the ball and saves.
 */
#include "online/season/season_event.h"

#include "ball/decor_id.h"
#include "ball/rumblet.h"
#include "ball/rumblet_cam.h"
#include "core/sound_effect.h"
#include "core/touch_input.h"
#include "core/world.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "home/home_stage.h"
#include "stage/sequence_data.h"
#include "ui/ui_controller.h"

namespace tw {
namespace {

constexpr float cItemPace = 0.1f;       // seconds between items
constexpr float cLevelupPause = 0.4f;
constexpr float cPrizeShown = 2.0f;     // before the prize notice takes a touch
constexpr float cBeforeClosing = 1.0f;  // before the panel takes its closing touch

}  // namespace

engine::Sequence SeasonEvent::seq_TreeLevelup(World& worldArg, HomeStage& homeArg) {
    // The arguments are plain references, but the sequence outlives the call and its objects may
    // go during a wait. These references read null then, which is why they are tested again after
    // waits.
    engine::Ref<World> world = &worldArg;
    engine::Ref<HomeStage> home = &homeArg;
    engine::Ref<Rumblet> ball = worldArg.getRumblet();
    engine::Ref<SequenceData> data = worldArg.getSequenceData();
    if (!ball || !ball->getCamera() || !data) {
        engine::Log::warning("[SeasonEvent] the tree opens only with a ball, its camera and the progress");
        co_return;
    }
    // A ball that is gone counts as a touch, so a wait on this ends instead of lasting for ever.
    const auto touched = [ball] {
        const TouchInput* input = ball ? ball->getInput() : nullptr;
        return !ball || (input && input->isPressed());
    };

    ball->setFreeze(true);
    setShown(mTreeState, true);
    home->setCameraTarget(mView.mCameraPos, mView.mCameraRot);
    engine::SequenceHandle cameraSequence = startSequence(home->seq_HomeCamera(*ball->getCamera()), "seq_HomeCamera");

    std::int32_t current = 0;
    std::int32_t span = 0;
    int level = SeasonEventView::calcLevel(data->getEventProgress(), current, span);
    std::int32_t remaining = data->getEventItem();
    engine::Log::info(engine::format("[SeasonEvent] tree opened: level {0}, progress {1}, items {2}", level,
                                     data->getEventProgress(), remaining));
    if (level == SeasonEventView::cTopLevel) {
        // The tree is full: what is still held has nowhere to go.
        data->setEventItemDirect(1, 0);
        // Keeps the loop from running. At the top level the span is 0, so every item would pass
        // for a level-up.
        remaining = 0;
    }
    if (level >= cTallFromLevel) home->setCameraTarget(mView.mCameraPos, mView.mCameraRotTall);
    mView.showLevel(level);
    setLevelText(level);
    refreshGauge(current, span);

    // With progress 9 and 3 items, the panel opens at 9 of 10 in level 1. The first item fills the
    // gauge and starts level 2, where current becomes 0 and span 10; the other two bring it to 2
    // of 10.
    while (remaining > 0) {
        co_await engine::wait::seconds(cItemPace);
        if (!world || !home || !ball || !data) co_return;
        ++current;
        --remaining;
        refreshGauge(current, span);
        data->addEventProgress();
        data->useEventItem();
        if (current < span) {
            world->playSE(SoundEffect::Pick, 0.2f, 1.0f);
            continue;
        }
        // The gauge keeps the full level until the next item.
        level = SeasonEventView::calcLevel(data->getEventProgress(), current, span);
        mView.showLevel(level);
        setLevelText(level);
        if (UIController* controller = mLevelTextController.get()) controller->resetAndPlay(false);
        mView.playLevelupEffect();
        world->playSE(SoundEffect::Gachaget);
        engine::Log::info(engine::format("[SeasonEvent] level up: {0}", level));
        co_await engine::wait::seconds(cLevelupPause);
        if (!world || !home || !ball || !data) co_return;
        if (level < cTallFromLevel) continue;
        home->setCameraTarget(mView.mCameraPos, mView.mCameraRotTall);
        if (level < SeasonEventView::cTopLevel) continue;

        data->gainDecoration(DecorID::Hat_Santa);
        engine::Log::info(engine::format("[SeasonEvent] prize: Hat_Santa; {0} items kept", data->getEventItem()));
        // Ends the loop at the top level. The items left stay in the data, and the next opening of
        // the full tree sets them to 0.
        remaining = 0;
        setShown(mGotItem, true);
        co_await engine::wait::seconds(cPrizeShown);
        co_await engine::wait::until(touched);
        setShown(mGotItem, false);
    }
    co_await engine::wait::seconds(cBeforeClosing);
    co_await engine::wait::until(touched);

    // Stopped before the reset below, so that it cannot go on steering the camera once the ball
    // has it back.
    stopSequence(cameraSequence);
    if (!ball || !data) co_return;
    ball->getCamera()->resetCamera();
    ball->getCamera()->updatePosition(ball->getPos());
    setShown(mTreeState, false);
    ball->setFreeze(false);
    data->SaveData();
    engine::Log::info(engine::format("[SeasonEvent] tree closed: progress {0}, items {1}", data->getEventProgress(),
                                     data->getEventItem()));
}

}  // namespace tw
