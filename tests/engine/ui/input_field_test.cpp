/*
 * Sends text to an InputField, by scripted lines or by a direct submit, and checks who hears of
 * it: a listener, the submit observer, a receiver found by method name, and a bound label. The
 * fixture builds one field at Root/Field, the path that the scripts use. Text that finds no active
 * field or no receiver must end in a warning and not pass silently.
 */
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/ui/end_edit_receiver.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text_label.h"
#include "tests/engine/ui/ui_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using ::testing::ElementsAre;

class CodeReceiver : public Component, public EndEditReceiver {
public:
    std::vector<std::string> codes;
    // The return value tells the field whether the method name was known; false leads to the
    // "nothing on ... receives" warning.
    bool receiveEndEdit(std::string_view method, const std::string& text) override {
        if (method != "InputOtherCode") return false;
        codes.push_back(text);
        return true;
    }
};

class InputFieldSubmit : public testing::UiFixture {
protected:
    void SetUp() override {
        SceneObject& root = scenes.createObject("Root");
        field = &scenes.createObject("Field", &root.transform()).addComponent<InputField>();
        field->addEndEditListener([this](const std::string& text) {
            // The frame number goes in front of the text, so an expected "3:..." checks when the
            // text arrived as well as what it was.
            heard.push_back(std::to_string(Time::frameCount()) + ":" + text);
        });
    }

    InputField* field = nullptr;
    std::vector<std::string> heard;
};

TEST_F(InputFieldSubmit, AScriptedTextLineReachesTheListenerWithTheExactText) {
    std::vector<std::string> traced;
    ui.setSubmitObserver([&](const std::string& path, const std::string& text) { traced.push_back(path + "=" + text); });
    play(R"(text 3 Root/Field "code \"7\" \\ x  ")");
    stepTo(4);
    EXPECT_THAT(heard, ElementsAre(R"(3:code "7" \ x  )"));
    EXPECT_EQ(field->text(), R"(code "7" \ x  )");
    EXPECT_THAT(traced, ElementsAre(R"(Root/Field=code "7" \ x  )"));
}

TEST_F(InputFieldSubmit, TextForAPathWithNoActiveFieldIsAWarning) {
    LogCapture log;
    play("text 2 Root/Nothing \"a\"\ntext 3 Root/Field \"b\"");
    stepTo(2);
    // Switched off between frames 2 and 3, so the second line names an object that exists but is
    // inactive.
    field->sceneObject().setActive(false);
    stepTo(3);
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(log.contains("[UiModule] text for 'Root/Nothing': no active input field there"));
    EXPECT_TRUE(log.contains("[UiModule] text for 'Root/Field': no active input field there"));
}

TEST_F(InputFieldSubmit, TheBoundReceiverGetsItByMethodName) {
    LogCapture log;
    auto& receiver = scenes.createObject("Home").addComponent<CodeReceiver>();
    field->setEndEditTarget(&receiver.sceneObject(), "InputOtherCode");
    field->submit("ABC12");
    EXPECT_THAT(receiver.codes, ElementsAre("ABC12"));
    // Must come before the second target is set, as the same capture then takes that warning.
    EXPECT_EQ(log.count(LogLevel::Warning), 0);

    field->setEndEditTarget(&receiver.sceneObject(), "Missing");
    field->submit("x");
    EXPECT_TRUE(log.contains("[InputField] 'Field': nothing on 'Home' receives 'Missing'"));
}

TEST_F(InputFieldSubmit, ItsLabelShowsWhatIsTypedOrSet) {
    auto& label = scenes.createObject("Text", &field->transform()).addComponent<TextLabel>();
    field->setText("AB");
    field->setTextLabel(&label);
    EXPECT_EQ(label.text(), "AB");
    play("text 2 Root/Field \"AB 12&3\"");
    stepTo(3);
    EXPECT_EQ(label.text(), "AB 12&3");
    field->setText("");
    EXPECT_EQ(label.text(), "");
}

}  // namespace
}  // namespace engine
