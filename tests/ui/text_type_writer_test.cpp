/*
 * Types texts through a real engine and records how long each label stood and whether the Talk
 * sound came with it. A scene helper sets up the game modules, an optional audio object and a
 * label with its writer, then steps frame by frame while watching the label, the audio recorder
 * and the log. Other tests stop the writer midway or feed it an unclosed tag and then step on past
 * the point where typing would have ended.
 */
#include "app/game_modules.h"
#include "engine/audio/audio_kit.h"
#include "engine/audio/audio_module.h"
#include "engine/base/log.h"
#include "engine/loop/engine.h"
#include "engine/scene/scene_library.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text_label.h"
#include "ui/text_type_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tw {
namespace {

// A label that shows what it was given and whether that step played Talk.
struct Step {
    std::string label;
    int frames;
    bool talk;
    bool operator==(const Step&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Step& s) {
    return out << '"' << s.label << "\" " << s.frames << (s.talk ? " Talk" : "");
}

// A writer on "Label", with "_Audio" unless told otherwise.
struct WriterScene {
    explicit WriterScene(bool audio = true) {
        app::addGameModules(engine);
        if (audio) engine.scenes().instantiate(*engine.library().getTemplate("_Audio"));
        engine::SceneObject& object = engine.scenes().createObject("Label");
        label = &object.addComponent<engine::TextLabel>();
        label->setText("authored");
        writer = &object.addComponent<TextTypeWriter>();
    }
    int talks() {
        // Reading also empties the recorder, so each call reports only the plays since the
        // previous one.
        auto& recorder = engine.get<engine::AudioModule>().kit().recorder();
        const auto lines = recorder.lines();
        recorder.clear();
        return int(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("play Talk "); }));
    }
    // Each label the writer showed, until it showed the whole text.
    std::vector<Step> type(const std::string& text) {
        talks();
        writer->startTalk(text);
        std::vector<Step> steps{{label->text(), 0, talks() > 0}};
        // The writer's "shows" line in the log ends the loop, so each text needs a fresh scene;
        // the 300 frames bound a writer that never finishes.
        for (int frame = 0; frame < 300 && !log.contains("[TextTypeWriter] Label shows"); ++frame) {
            engine.step();
            // The frame is counted for the old label before a change is looked for, so {"", 2}
            // means that the next label came in the second step.
            ++steps.back().frames;
            const bool talked = talks() > 0;
            if (label->text() != steps.back().label || talked) steps.push_back({label->text(), 0, talked});
        }
        return steps;
    }

    // Order matters: log exists before the engine and outlives it, and tests unpack these four
    // members by position.
    engine::LogCapture log;
    engine::Engine engine;
    engine::TextLabel* label = nullptr;
    TextTypeWriter* writer = nullptr;
};

TEST(TypeWriterTest, TypesOneCharacterAStepWithTalkOnEvenSteps) {
    struct Case {
        std::string text;
        bool audio;
        std::vector<Step> steps;
    };
    // Talk goes by step number, not by letter: in "ab\nc" steps 0 and 2 play it, and step 3, after
    // the 18 frames at the line break, does not. The last entry is the whole text, with no frames
    // counted.
    const Case cases[] = {
        {"abc", true, {{"", 2, true}, {"a", 2, false}, {"ab", 2, true}, {"abc", 0, false}}},
        {"ab\nc", true, {{"", 2, true}, {"a", 2, false}, {"ab", 18, true}, {"ab\n", 2, false}, {"ab\nc", 0, false}}},
        {"a<b>b</b>c", true, {{"", 2, true}, {"a<b>b</b>", 2, false}, {"a<b>b</b>c", 0, false}}},
        {"<b>x</b>yz", true, {{"<b>x</b>", 2, true}, {"<b>x</b>y", 2, false}, {"<b>x</b>yz", 0, false}}},
        {"", true, {{"", 0, false}}},
        {"abc", false, {{"", 2, false}, {"a", 2, false}, {"ab", 2, false}, {"abc", 0, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + (c.audio ? "" : " silent"));
        WriterScene scene(c.audio);
        EXPECT_EQ(scene.type(c.text), c.steps);
    }
}

TEST(TypeWriterTest, StopTalkingShowsTheWholeTextAndNothingRunsOn) {
    WriterScene scene;
    auto& [log, engine, label, writer] = scene;
    writer->stopTalking();
    EXPECT_EQ(label->text(), "authored") << "never started";
    writer->startTalk("abcdef");
    engine.step();
    engine.step();
    EXPECT_EQ(label->text(), "a");
    writer->stopTalking();
    EXPECT_EQ(label->text(), "abcdef");
    scene.talks();
    // Six letters at two frames each take 12 frames, so 20 would reveal typing that had gone on.
    for (int i = 0; i < 20; ++i) engine.step();
    EXPECT_EQ(label->text(), "abcdef");
    EXPECT_EQ(scene.talks(), 0);
}

TEST(TypeWriterTest, AnUnclosedTagShowsTheWholeTextWithOneWarning) {
    WriterScene scene;
    auto& [log, engine, label, writer] = scene;
    writer->startTalk("ab<c");
    for (int i = 0; i < 20; ++i) engine.step();
    EXPECT_EQ(label->text(), "ab<c");
    int warnings = 0;
    for (const engine::LogEntry& entry : log.entries()) {
        warnings += entry.message.starts_with("[TextTypeWriter] Label: a tag is never closed");
    }
    EXPECT_EQ(warnings, 1);
}

}  // namespace
}  // namespace tw
