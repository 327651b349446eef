/*
 * Drives the UI demo scene with a recorded input script and collects clicks and submitted text as
 * trace lines. Two observers on the UI module append to the trace while the engine steps, each
 * line starting with the frame count. The script's events reach the engine through the global
 * input source, which is installed just for the stepping.
 */
#include "app/demo_module.h"
#include "engine/input/input.h"
#include "engine/input/input_script.h"
#include "engine/input/scripted_input_source.h"
#include "engine/loop/engine.h"
#include "engine/storage/asset_paths.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui_module.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using ::testing::ElementsAre;

// The demo scene played through its script, as the runner's trace prints it.
std::vector<std::string> playDemo(std::string* echoed = nullptr) {
    Engine engine;
    UiModule& ui = engine.get<UiModule>();
    engine.add<app::DemoModule>();
    engine.library().setRoot(AssetPaths::root());
    std::vector<std::string> trace;
    // The observers hold references to the local engine and trace, so they are meant for this one
    // call.
    ui.setClickObserver([&](const std::string& path) {
        trace.push_back(std::to_string(engine.clock().frameCount()) + " click " + path);
    });
    ui.setSubmitObserver([&](const std::string& path, const std::string& text) {
        // The text is put between quotes unescaped, so quotes and backslashes inside it show up as
        // typed.
        trace.push_back(std::to_string(engine.clock().frameCount()) + " text " + path + " \"" + text + "\"");
    });
    std::string error;
    if (!engine.scenes().loadSceneNow("ui_demo", LoadMode::Single, error)) {
        ADD_FAILURE() << error;
        // Both early returns come before the input source is set, so there is nothing to take
        // back.
        return trace;
    }
    InputScriptResult script = readInputScript(AssetPaths::root() / "scripts" / "ui_demo.txt");
    if (!script.ok()) {
        ADD_FAILURE() << script.error;
        return trace;
    }
    ScriptedInputSource source(std::move(script.script));
    Input::setSource(&source);
    for (int frame = 0; frame < 60; ++frame) engine.step();
    if (echoed) *echoed = engine.scenes().findObject("UIRoot/CodeField/Echo")->getComponent<TextLabel>()->text();
    // The source is a local known by its address, so it is withdrawn before it goes out of scope.
    Input::setSource(nullptr);
    return trace;
}

TEST(UiDemo, TheScriptedRunPrintsTheClicksAndTheTextTheSameEveryRun) {
    std::string echoed;
    const std::vector<std::string> first = playDemo(&echoed);
    EXPECT_THAT(first, ElementsAre("14 click UIRoot/ButtonB", "23 click UIRoot/ButtonA",
                                   R"(40 text UIRoot/CodeField "tiddle "42" \ whirl")"));
    // The label shows the bare text; the outer quotes in the trace come from the observer.
    EXPECT_EQ(echoed, R"(tiddle "42" \ whirl)");
    EXPECT_EQ(playDemo(), first);
}

}  // namespace
}  // namespace engine
