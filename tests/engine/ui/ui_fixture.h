#pragma once

#include "engine/input/input.h"
#include "engine/input/input_script.h"
#include "engine/input/scripted_input_source.h"
#include "engine/loop/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_module.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

namespace engine::testing {

// A rect's layout values, with the RectTransform defaults.
struct RectSpec {
    Vector2 anchorMin{0.5f};
    Vector2 anchorMax{0.5f};
    Vector2 pivot{0.5f};
    Vector2 anchoredPosition{0.0f};
    Vector2 sizeDelta{100.0f};
};

// An engine with its UI module, a screen, and helpers to build a canvas of
// rects and to play an input script through the real frame loop.
class UiFixture : public ::testing::Test {
protected:
    Engine engine;
    UiModule& ui = engine.get<UiModule>();
    SceneManager& scenes = engine.scenes();

    Canvas& makeCanvas(std::string name, CanvasRenderMode mode = CanvasRenderMode::ScreenSpaceOverlay,
                       int sortingOrder = 0) {
        SceneObject& object = scenes.createObject(std::move(name));
        object.addComponent<CanvasScaler>();
        Canvas& canvas = object.addComponent<Canvas>();
        canvas.setRenderMode(mode);
        canvas.setSortingOrder(sortingOrder);
        return canvas;
    }

    RectTransform& makeRect(SceneObject& parent, std::string name, const RectSpec& spec) {
        SceneObject& object = scenes.createObject(std::move(name), &parent.transform());
        auto& rect = object.addComponent<RectTransform>();
        rect.setAnchorMin(spec.anchorMin);
        rect.setAnchorMax(spec.anchorMax);
        rect.setPivot(spec.pivot);
        rect.setAnchoredPosition(spec.anchoredPosition);
        rect.setSizeDelta(spec.sizeDelta);
        return rect;
    }

    Image& makeImage(SceneObject& parent, std::string name, const RectSpec& spec) {
        return makeRect(parent, std::move(name), spec).sceneObject().addComponent<Image>();
    }

    // Plays from the next frame on; frame numbers count from the engine's first step.
    void play(std::string_view script) {
        InputScriptResult parsed = parseInputScript(script, "test script");
        ASSERT_TRUE(parsed.ok()) << parsed.error;
        mSource = std::make_unique<ScriptedInputSource>(std::move(parsed.script));
        Input::setSource(mSource.get());
    }

    void stepTo(std::int64_t frame) {
        while (engine.clock().frameCount() < frame) engine.step();
    }

private:
    std::unique_ptr<ScriptedInputSource> mSource;
};

}  // namespace engine::testing
