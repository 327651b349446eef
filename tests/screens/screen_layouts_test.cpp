/*
 * Builds the authored layouts in an engine and checks that the objects, components and controller
 * ids looked up by path are there. Each test makes its own root or loads its scene, walks down by
 * relative path, and asks has or controllerIds about what it finds. Two tests go beyond presence:
 * one puts the board's geometry through UIHowHelp::getSegment, the other measures the message
 * texts against the labels that show them. The message table lives outside the fixture, so the
 * test that fills it also empties it.
 */
#include "app/game_modules.h"
#include "ball/skill_id.h"
#include "engine/base/log.h"
#include "engine/base/quaternion_math.h"
#include "engine/loop/engine.h"
#include "engine/render/text_layout.h"
#include "engine/scene/scene_library.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "screens/format_utility.h"
#include "screens/ui_messages.h"
#include "screens/ui_how_help.h"
#include "ui/text_type_writer.h"
#include "ui/ui_button_ex.h"
#include "ui/ui_controller.h"

#include <gmock/gmock.h>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <vector>

namespace tw {
namespace {

// The parts the menu, prologue, rescue and member level screens find by
// name, as the layouts author them.
class ScreenLayouts : public ::testing::Test {
protected:
    // The layouts carry game components such as UIButtonEX and UIController, so the modules must
    // be in the engine before a test body instantiates a template.
    ScreenLayouts() { app::addGameModules(engine); }

    // The name must be one the library holds, as the lookup is dereferenced directly. The object
    // belongs to the engine's scenes, so the reference is good only while the fixture's engine
    // lives.
    engine::SceneObject& make(std::string_view templateName) {
        engine::SceneObject* root = engine.scenes().instantiate(*engine.library().getTemplate(templateName));
        EXPECT_NE(root, nullptr);
        return *root;
    }
    // The path is relative to root. A path that leads nowhere gives null instead of failing, which
    // lets the caller decide between EXPECT and ASSERT.
    static engine::SceneObject* at(const engine::SceneObject& root, std::string_view path) {
        engine::Transform* found = root.transform().find(path);
        return found ? &found->sceneObject() : nullptr;
    }
    // False both when the path finds nothing and when the object found has no T, so one
    // expectation covers both.
    template <class T>
    static bool has(const engine::SceneObject& root, std::string_view path) {
        const engine::SceneObject* object = at(root, path);
        return object && object->getComponent<T>();
    }
    // A set folds duplicates: controllers 0, 1 and 1 would still compare equal to {0, 1}. The
    // checks tell which ids occur, not how many controllers carry them.
    static std::set<int> controllerIds(const engine::SceneObject& object) {
        std::set<int> ids;
        for (const UIController* c : object.getComponents<UIController>()) ids.insert(c->ControllerID);
        return ids;
    }

    // Declared before the engine, so it is built first and destroyed last and also hears what
    // engine construction and module registration log.
    engine::LogCapture log;
    engine::Engine engine;
};

TEST_F(ScreenLayouts, TheGameMenuHasItsSevenEntriesCancelAndBell) {
    const engine::SceneObject& menu = *at(make("UIRoot2D"), "GameMenu");
    for (int i = 0; i < 7; ++i) {
        // The zero is part of the literal, so i = 6 gives "Menu06"; the pattern suits one-digit
        // indices only.
        const std::string entry = StringUtility::format("Menu0{0}", i);
        EXPECT_TRUE(has<UIButtonEX>(menu, entry)) << entry;
        EXPECT_TRUE(has<engine::TextLabel>(menu, entry + "/SubText")) << entry;
    }
    EXPECT_TRUE(has<UIButtonEX>(menu, "Cancel"));
    EXPECT_TRUE(has<engine::TextLabel>(menu, "BellNum/SubText"));
    // Covers everything since the fixture was built: a warning while registering modules or
    // instantiating the layout fails the test too.
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 0);
}

TEST_F(ScreenLayouts, TheRescueBoardDrawsEachSegmentOnItsSector) {
    const engine::SceneObject& help = *at(make("UIRootWindow"), "HowHelp");
    EXPECT_TRUE(help.activeSelf()) << "set up before the first invoke";
    EXPECT_TRUE(has<engine::TextLabel>(help, "Talk/SubText"));
    for (const char* button : {"Button00", "Button01", "Roulette"}) EXPECT_TRUE(has<UIButtonEX>(help, button));
    EXPECT_NE(at(help, "Button00/Video"), nullptr);
    // The format pads to two digits: "Roulette/Deco00" to "Roulette/Deco06".
    for (int i = 0; i < 7; ++i) EXPECT_TRUE(has<engine::Image>(help, StringUtility::format("Roulette/Deco{0:00}", i)));
    // The pointer stands above the board's centre; a segment is under it when
    // the board has turned its sector's direction up to the pointer.
    for (int i = 0; i < UIHowHelp::cSegmentCount; ++i) {
        SCOPED_TRACE(i);
        const std::string path = StringUtility::format("Roulette/RotateBoard/Guages{0:00}", i);
        // Fatal, because the next statement dereferences the object at this path.
        ASSERT_TRUE(has<engine::Image>(help, path));
        const engine::Vector2 p = at(help, path)->getComponent<engine::RectTransform>()->anchoredPosition();
        // Degrees counterclockwise from +x, between -180 and 180, taken from the segment's place
        // relative to its anchor.
        const float direction = std::atan2(p.y, p.x) * 180.0f / std::numbers::pi_v<float>;
        // Up is 90 degrees, so the board must turn by 90 minus the direction. fmod keeps the sign
        // of its dividend, and adding two full turns keeps that positive: a segment at 135 gives
        // -45 + 720 = 675, which wraps to 315.
        const float turn = std::fmod(90.0f - direction + 720.0f, 360.0f);
        EXPECT_EQ(UIHowHelp::getSegment(turn), i) << turn;
    }
}

TEST_F(ScreenLayouts, TheMemberLevelScreenHasFiveSlotsOfTenPips) {
    const engine::SceneObject& screen = *at(make("UIRootWindow"), "MemberLevel");
    EXPECT_TRUE(screen.activeSelf()) << "set up before the first invoke";
    // The comparison is exact: a further controller id on the screen object fails it as well as a
    // missing one.
    EXPECT_EQ(controllerIds(screen), (std::set<int>{0, 1}));
    for (int i = 0; i < 5; ++i) {
        const std::string slot = StringUtility::format("Member{0:00}", i);
        SCOPED_TRACE(slot);
        EXPECT_TRUE(has<engine::TextLabel>(screen, slot + "/SubText"));
        EXPECT_TRUE(has<engine::Image>(screen, slot + "/RumbletBG"));
        EXPECT_TRUE(has<engine::Image>(screen, slot + "/RumbletBG/Rumblet"));
        EXPECT_TRUE(has<engine::TextLabel>(screen, slot + "/Level/SubText"));
        // Stops the test before the next line dereferences a level object that is not there.
        ASSERT_NE(at(screen, slot + "/Level"), nullptr);
        EXPECT_EQ(controllerIds(*at(screen, slot + "/Level")), std::set<int>{0});
        for (int j = 0; j < 10; ++j) {
            EXPECT_TRUE(has<engine::Image>(screen, slot + "/EXPS/" + StringUtility::format("EXP{0:00}", j))) << j;
        }
    }
}

// The party info, the scout window's character card and the character
// select show a skill's description in one label each; a description says
// what the skill does, on the lines that label has room for.
TEST_F(ScreenLayouts, EverySkillDescriptionFitsEachSkillPanel) {
    // The first string names the template to instantiate, the second the label's path below that
    // root.
    const struct {
        const char* root;
        const char* label;
    } panels[] = {
        {"UIRootHome", "PartySelect/Info/SkillEX/SubText"},
        {"ScoutWindow", "GainCharacter/Info/SkillEX/SubText"},
        {"UIRoot2D", "CharaSelect/SkillEX/SubText"},
    };
    // Texts loaded by an earlier test must not answer for this one. A failed ASSERT below leaves
    // the function before the reset at its end.
    UIMessages::reset();
    for (Language language : {Language::JP, Language::EN}) {
        ASSERT_TRUE(UIMessages::load(language));
        for (const auto& panel : panels) {
            const engine::SceneObject* object = at(make(panel.root), panel.label);
            ASSERT_NE(object, nullptr) << panel.label;
            const auto& label = *object->getComponent<engine::TextLabel>();
            const float lineHeight = engine::TextLayout::cLineHeight * label.fontSize();
            // The cast drops a part line: a rect 100 high with lines of 30 has room for 3.
            const auto lines = int(label.rectTransform()->rect().size().y / lineHeight);
            std::vector<std::string> overflowing;
            for (SkillID skill : engine::enumValues<SkillID>()) {
                if (skill == SkillID::Invalid || skill == SkillID::NoSkill || skill == SkillID::Max) continue;
                // Descriptions sit 1000 above the skill's own value, so skill 5 reads text 1005.
                const std::string text = UIMessages::getText(int(skill) + 1000);
                int breaks = 0;
                for (char c : text) breaks += c == '\n' ? 1 : 0;
                // A text with n breaks has n + 1 lines, so with room for 3 lines two breaks fit
                // and a third is too many.
                if (label.metrics().width(text, label.fontSize()) > label.rectWidth() || breaks >= lines) {
                    // Collected instead of failing at once, so that one message lists all the
                    // texts too large for this panel and language.
                    overflowing.push_back(std::string(enumName(skill)) + ": " + text);
                }
            }
            EXPECT_THAT(overflowing, ::testing::IsEmpty()) << enumName(language) << " " << panel.label;
        }
    }
    UIMessages::reset();
}

TEST_F(ScreenLayouts, ThePrologueSceneHasItsPanelsIllustrationAndButton) {
    std::string error;
    // Fatal, with the loader's own reason in the message, because the scene's root is dereferenced
    // next.
    ASSERT_TRUE(engine.scenes().loadSceneNow("Prologue", engine::LoadMode::Single, error)) << error;
    const engine::SceneObject& root = *engine.scenes().findObject("Prologue");
    for (const char* panel : {"PrologueText00", "PrologueText01"}) {
        SCOPED_TRACE(panel);
        EXPECT_TRUE(has<TextTypeWriter>(root, panel));
        EXPECT_TRUE(has<engine::TextLabel>(root, panel));
        EXPECT_EQ(controllerIds(*at(root, panel)), (std::set<int>{0, 1}));
    }
    EXPECT_TRUE(has<UIController>(root, "PipIllust"));
    EXPECT_TRUE(has<UIController>(root, "CoverAll"));
    EXPECT_TRUE(has<UIButtonEX>(root, "NextButton"));
    // For these two only the object has to exist; no component is asked of them.
    EXPECT_NE(at(root, "Tap"), nullptr);
    EXPECT_NE(at(root, "Window"), nullptr);
    // Looked up in the loaded scenes and not below the "Prologue" root, so it may stand beside it.
    EXPECT_NE(engine.scenes().findObject("_Audio"), nullptr);
}

}  // namespace
}  // namespace tw
