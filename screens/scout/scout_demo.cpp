#include "screens/scout/scout_demo.h"

#include "core/game_utility.h"
#include "core/world.h"
#include "engine/base/log.h"
#include "engine/scene/field_registrar.h"
#include "engine/scene/scene_object.h"
#include "engine/sequence/wait.h"
#include "screens/scout/ui_scout_window.h"
#include "screens/ui_messages.h"

namespace tw {

void ScoutDemo::describe(engine::FieldRegistrar<ScoutDemo>& r) {
    r.field("mMode", &ScoutDemo::mMode).field("mWindow", &ScoutDemo::mWindow);
}

void ScoutDemo::start() {
    if (!UIMessages::isLoaded()) UIMessages::load(Language::EN);
    if (!mWindow) {
        engine::Log::warning("[ScoutDemo] no scout window");
        return;
    }
    [[maybe_unused]] engine::SequenceHandle run = startSequence(play(), "play");
}

engine::Sequence ScoutDemo::play() {
    const engine::Ref<World> world(GameUtility::findComponent<World>(sceneObject().manager(), "_World"));
    // The shop opens in the home hub, once the hub has entered it.
    co_await engine::wait::until([&world] { return !world || world->getHomeStage(); });
    if (!world || !mWindow) co_return;
    UIScoutWindow& window = *mWindow;
    window.sceneObject().setActive(true);
    const engine::SequenceHandle shop =
        window.startSequence(window.seq_Scout(world.get(), world->getHomeStage(), mMode), "seq_Scout");
    co_await shop;
    engine::Log::info("[ScoutDemo] the shop has closed");
}

}  // namespace tw
