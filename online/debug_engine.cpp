/*
 * Forwards messages to the engine's log and, separately, builds a console object that collects
 * lines. Console calls go through mInstance, which builds the canvas and its label on demand;
 * adding, clearing and locking then depend on sIsAvailable. start closes that flag, so lines must
 * be added before the console's first frame, and reset opens it again.
 */
#include "online/debug_engine.h"

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/loop/engine.h"
#include "engine/platform/app_info.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/plain_text_label.h"
#include "engine/ui/rect_transform.h"

#include <cassert>

namespace tw {

bool DebugEngine::sIsAvailable = true;
engine::Ref<DebugEngine> DebugEngine::sConsole;
engine::Ref<engine::PlainTextLabel> DebugEngine::sConsoleLabel;

void DebugEngine::SYS_REPORT(std::string_view message) { engine::Log::info(message); }

void DebugEngine::REPORT(std::string_view head, std::span<const engine::FormatArg> values) {
    std::string text(head);
    // A head of "pos " with the values 1 and 2 logs "pos 1, 2, ".
    for (const engine::FormatArg& value : values) text += engine::format("{0}, ", std::span(&value, 1));
    engine::Log::info(text);
}

bool DebugEngine::WARNING(bool condition, std::string_view message) {
    if (!condition) engine::Log::warning(message);
    return condition;
}

bool DebugEngine::WARNING(std::string_view message) {
    engine::Log::warning(message);
    return true;
}

void DebugEngine::ASSERT(bool condition, std::string_view message) {
    if (condition) return;
    engine::Log::error("<color=red>" + std::string(message) + "</color>");
    if (engine::AppInfo::isDevelopmentBuild()) engine::AppInfo::debugPause();
}

DebugEngine& DebugEngine::mInstance() {
    if (DebugEngine* live = sConsole.get()) return *live;
    return build();
}

DebugEngine& DebugEngine::build() {
    engine::Engine* current = engine::Engine::current();
    assert(current && "the debug console needs an engine");
    engine::SceneManager& scenes = current->scenes();
    engine::SceneObject& root = scenes.createObject(cObjectName);
    root.addComponent<engine::Canvas>().setRenderMode(engine::CanvasRenderMode::ScreenSpaceOverlay);
    root.addComponent<engine::CanvasScaler>();
    DebugEngine& console = root.addComponent<DebugEngine>();
    sConsole = &console;

    engine::SceneObject& labelObject = scenes.createObject(cLabelName);
    auto& rect = labelObject.addComponent<engine::RectTransform>();
    auto& label = labelObject.addComponent<engine::PlainTextLabel>();
    label.setFontSize(cFontSize);
    sConsoleLabel = &label;
    labelObject.transform().setParent(&root.transform(), false);
    // The label's top-left corner sits on the parent's top-left corner, moved 10 right and 10
    // down; y grows upwards, hence the minus.
    rect.setAnchorMin({0.0f, 1.0f});
    rect.setAnchorMax({0.0f, 1.0f});
    rect.setPivot({0.0f, 1.0f});
    rect.setAnchoredPosition({10.0f, -10.0f});
    // Read once: the console keeps the screen it was built on.
    rect.setSizeDelta({static_cast<float>(engine::Input::screenWidth()),
                       static_cast<float>(engine::Input::screenHeight())});
    scenes.keepAcrossScenes(root);
    return console;
}

// Only the references are dropped. A console object that still exists stays in its engine, and the
// next use builds another.
void DebugEngine::reset() {
    sIsAvailable = true;
    sConsole = nullptr;
    sConsoleLabel = nullptr;
}

// The flag is static, so a console rebuilt later collects nothing either until reset.
void DebugEngine::start() { sIsAvailable = false; }

void DebugEngine::DRAWFPS() {
    DebugEngine& console = mInstance();
    console.addLine(engine::format("FPS: {0}", console.mFps));
}

void DebugEngine::addLine(std::string_view text) {
    // Lines that come while the console is locked are dropped, not kept for later.
    if (!sIsAvailable || mIsLocked) return;
    mBuffer += text;
    mBuffer += '\n';
}

void DebugEngine::clearConsole() {
    if (!sIsAvailable) return;
    // Clearing also takes off the lock, so lines are collected again.
    mIsLocked = false;
    mBuffer.clear();
}

void DebugEngine::lockConsole(bool locked) {
    if (sIsAvailable) mIsLocked = locked;
}

void DebugEngine::applyColor(const engine::Color& color) {
    // The colour does not depend on sIsAvailable, since it changes the label and not the buffer.
    if (engine::PlainTextLabel* label = sConsoleLabel.get()) label->setColor(color);
}

}  // namespace tw
