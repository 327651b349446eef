#include "core/world.h"

#include "ball/rumblet.h"
#include "ball/rumblet_manager.h"
#include "core/audio_manager.h"
#include "core/game_utility_scene.h"
#include "engine/input/input.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/template.h"
#include "ui/ui_manager_2d.h"
#include "ui/ui_manager_window.h"

namespace tw {
namespace {

// The persistent root of that name, made from the template the first time.
template <class T>
T* takeRoot(engine::SceneManager& scenes, const char* name, const engine::Template* source) {
    return source ? GameUtility::findOrCreate<T>(scenes, name, *source, true) : GameUtility::findComponent<T>(scenes, name);
}

}  // namespace

void World::describe(engine::FieldRegistrar<World>& r) {
    r.field("pfUI2D", &World::pfUI2D)
        .field("pfUIWindow", &World::pfUIWindow)
        .field("mStageID", &World::mStageID)
        .field("mRumblet", &World::mRumblet)
        .field("mRumbletManager", &World::mRumbletManager);
}

void World::awake() {
    engine::SceneManager& scenes = sceneObject().manager();
    mAudio = GameUtility::findComponent<AudioManager>(scenes, "_Audio");
    mUI2D = takeRoot<UIManager2D>(scenes, "UIRoot2D", pfUI2D);
    if (UIManager2D* hud = mUI2D.get()) hud->rebindWorld(*this);
    mUIWindow = takeRoot<UIManagerWindow>(scenes, "UIRootWindow", pfUIWindow);
    if (UIManagerWindow* window = mUIWindow.get()) window->rebindWorld(*this);
    mThinScreen = float(engine::Input::screenHeight()) / float(engine::Input::screenWidth()) >= 2.0f;
}

Rumblet* World::getRumblet() { return mRumblet.get(); }

RumbletManager* World::getRumbletManager() { return mRumbletManager.get(); }

UIManager2D* World::getUI2D() { return mUI2D.get(); }

UIManagerWindow* World::getUIWindow() { return mUIWindow.get(); }

void World::playSE(SoundEffect se) {
    if (AudioManager* audio = mAudio.get()) audio->playSE(se);
}

}  // namespace tw
