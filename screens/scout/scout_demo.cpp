#include "screens/scout/scout_demo.h"

#include "ball/rumblet.h"
#include "core/game_utility.h"
#include "core/world.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/scene/field_registrar.h"
#include "engine/scene/scene_object.h"
#include "engine/sequence/wait.h"
#include "home/home_stage.h"
#include "screens/hint_type.h"
#include "screens/scout/ui_scout_window.h"
#include "screens/ui_messages.h"
#include "stage/sequence_data.h"

namespace tw {

void ScoutDemo::describe(engine::FieldRegistrar<ScoutDemo>& r) {
    r.field("mMode", &ScoutDemo::mMode)
        .field("mWindow", &ScoutDemo::mWindow)
        .field("mStardust", &ScoutDemo::mStardust)
        .field("mMoondust", &ScoutDemo::mMoondust)
        .field("mPumpkins", &ScoutDemo::mPumpkins);
}

// Before any start: the window writes its buttons' names in its own.
// The demo shops as a player who has been home before, so no hint comes first.
void ScoutDemo::awake() {
    if (!UIMessages::isLoaded()) UIMessages::load(Language::EN);
    SequenceData::GetInstance().setProgress(hintProgressBit(HintType::Tutorial_Home));
}

void ScoutDemo::start() {
    if (!mWindow) {
        engine::Log::warning("[ScoutDemo] no scout window");
        return;
    }
    [[maybe_unused]] engine::SequenceHandle run = startSequence(play(), "play");
}

engine::Sequence ScoutDemo::play() {
    const engine::Ref<World> world(GameUtility::findComponent<World>(sceneObject().manager(), "_World"));
    // As at the hub's buddy shop: once home is entered and its hint read.
    co_await engine::wait::until([&world] { return !world || (world->getHomeStage() && !world->isInHint()); });
    if (!world || !mWindow || !world->getRumblet()) {
        engine::Log::warning("[ScoutDemo] no home hub with a ball to shop from");
        co_return;
    }
    HomeStage* home = world->getHomeStage();
    if (SequenceData* data = world->getSequenceData()) {
        data->mMoney = mStardust;
        data->mMoondust = mMoondust;
        data->mMoondustSP = 0;
        data->setEventItemDirect(0, mPumpkins);
        engine::Log::info(engine::format("[ScoutDemo] holding {0} stardust, {1} moondust, {2} pumpkins", mStardust,
                                         mMoondust, mPumpkins));
    }
    world->getRumblet()->setFreeze(true);  // as the buddy shop holds it while the window is up
    UIScoutWindow& window = *mWindow;
    window.sceneObject().setActive(true);
    const engine::SequenceHandle shop = window.startSequence(window.seq_Scout(world.get(), home, mMode), "seq_Scout");
    co_await shop;
    engine::Log::info("[ScoutDemo] the shop has closed");
}

}  // namespace tw
