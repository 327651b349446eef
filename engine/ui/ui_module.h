#pragma once

#include "engine/base/math_types.h"
#include "engine/loop/engine_module.h"
#include "engine/ui/canvas_registry.h"
#include "engine/ui/pointer_dispatcher.h"
#include "engine/ui/sprite_table.h"
#include "engine/ui/ui_raycaster.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Engine;

// The UI of one Engine: registers the UI component types and the "sprite:"
// asset kind (from assets/sprites.json), keeps screen-space canvases fitted
// to the screen, and in the pointer pass turns this frame's touches into
// button events and its text submissions into input-field end-edits.
class UiModule : public EngineModule {
public:
    using ClickObserver = std::function<void(const std::string& objectPath)>;
    using SubmitObserver = std::function<void(const std::string& objectPath, const std::string& text)>;

    explicit UiModule(Engine& engine);
    ~UiModule() override;
    UiModule(const UiModule&) = delete;
    UiModule& operator=(const UiModule&) = delete;

    SpriteTable& sprites() { return *mSprites; }
    CanvasRegistry& canvases() { return mCanvases; }
    UiHit raycast(Vector2 screenPoint) const { return mRaycaster.raycast(screenPoint); }

    // For the runner's trace: every click and every submitted text, told
    // before the button or field acts on it.
    void setClickObserver(ClickObserver observer);
    void setSubmitObserver(SubmitObserver observer) { mSubmitObserver = std::move(observer); }

    void pointerPass() override;

private:
    void deliverTextSubmissions();

    Engine& mEngine;
    // Shared with the sprite resolver, which the engine keeps.
    std::shared_ptr<SpriteTable> mSprites = std::make_shared<SpriteTable>();
    CanvasRegistry mCanvases;
    UiRaycaster mRaycaster;
    PointerDispatcher mDispatcher;
    SubmitObserver mSubmitObserver;
};

// "Root/Child/Object", the names from the root down.
std::string objectPath(const SceneObject& object);

}  // namespace engine
