#include "screens/ui_snapshot.h"

#include "ball/rumblet.h"
#include "ball/rumblet_cam.h"
#include "core/game_utility_scene.h"
#include "core/touch_input.h"
#include "core/world.h"
#include "engine/base/log.h"
#include "engine/scene/field_registrar.h"
#include "engine/scene/scene_object.h"
#include "ui/ui_button_ex.h"

namespace tw {

engine::TextureHandle UISnapshot::getCurrentFilterLUT() const {
    const auto index = static_cast<std::size_t>(mCurrentFilter);
    return index < FilterCollection.size() ? FilterCollection[index] : nullptr;
}

void UISnapshot::awake() {
    if (engine::Transform* window = transform().find("Window")) mWindow = &window->sceneObject();
    mBackButton = GameUtility::findChildComponent<UIButtonEX>(transform(), "Window/BackButton");
    if (!mWindow || !mBackButton) engine::Log::error("[UISnapshot] \"SnapshotObj\" lacks its \"Window/BackButton\"");
    if (engine::SceneObject* window = mWindow.get()) window->setActive(false);
}

void UISnapshot::invoke(World& world) {
    if (Rumblet* ball = world.getRumblet()) ball->setVisible(false);
    if (engine::SceneObject* window = mWindow.get()) window->setActive(true);
}

bool UISnapshot::update(World& /*world*/) {
    const bool back = (mBackButton && mBackButton->isPressed()) || TouchInput::IsBackKey();
    if (back && mBackButton) mBackButton->disablePress();
    return !back;
}

void UISnapshot::finish(World& world) {
    if (engine::SceneObject* window = mWindow.get()) window->setActive(false);
    if (Rumblet* ball = world.getRumblet()) {
        ball->setVisible(true);
        if (RumbletCam* camera = ball->getCamera()) camera->adjustFilterEffect();
    }
}

void UISnapshot::describe(engine::FieldRegistrar<UISnapshot>& r) {
    r.field("FilterCollection", &UISnapshot::FilterCollection);
}

}  // namespace tw
