/*
 * Connects the UI to an engine: the constructor registers component types and the sprite resolver,
 * then adds the module, and the destructor removes it. Each pointer pass fits the canvases to the
 * screen, dispatches the frame's touches, then delivers its submitted texts, in that order.
 */
#include "engine/ui/ui_module.h"

#include "engine/base/log.h"
#include "engine/loop/engine.h"
#include "engine/storage/asset_paths.h"
#include "engine/ui/button_base.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui_components.h"

namespace engine {

UiModule::UiModule(Engine& engine)
    : mEngine(engine),
      mRaycaster(mCanvases, engine.scenes()),
      mDispatcher(mRaycaster) {
    registerUiComponents(engine.components());
    std::string error;
    // A failed load is only logged; the module carries on with an empty table.
    if (!mSprites->load(AssetPaths::root() / "sprites.json", error)) Log::error("[UiModule] " + error);
    // The lambda holds its own share of the table, so the table lives as long as the resolver
    // does, and sprites added later are found too.
    engine.assets().add<Sprite>("sprite", [sprites = mSprites](std::string_view name) { return sprites->find(name); });
    engine.addModule(*this);
}

UiModule::~UiModule() { mEngine.removeModule(*this); }

void UiModule::setClickObserver(ClickObserver observer) {
    mDispatcher.setClickObserver([observer = std::move(observer)](ButtonBase& button) {
        if (observer) observer(objectPath(button.sceneObject()));
    });
}

void UiModule::pointerPass() {
    // Fitting comes before dispatch so that touches are tested against canvases that match the
    // current screen.
    for (const Ref<Canvas>& canvas : mCanvases.canvases()) {
        if (canvas) canvas->syncToScreen();
    }
    mDispatcher.dispatch(mEngine.input().frame().touches);
    deliverTextSubmissions();
}

void UiModule::deliverTextSubmissions() {
    for (const TextSubmission& submission : mEngine.input().frame().textSubmissions) {
        SceneObject* object = mEngine.scenes().findObject(submission.path);
        InputField* field = object ? object->getComponent<InputField>() : nullptr;
        // The path is resolved at delivery, after the touches; a missing object, a missing field
        // and an inactive field all end in the same warning, and the observer is not told.
        if (!field || !field->isActiveAndEnabled()) {
            Log::warning("[UiModule] text for '" + submission.path + "': no active input field there");
            continue;
        }
        if (mSubmitObserver) mSubmitObserver(submission.path, submission.text);
        field->submit(submission.text);
    }
}

std::string objectPath(const SceneObject& object) {
    std::string path = object.name();
    for (const Transform* t = object.transform().parent(); t; t = t->parent()) {
        path = t->sceneObject().name() + "/" + path;
    }
    return path;
}

}  // namespace engine
