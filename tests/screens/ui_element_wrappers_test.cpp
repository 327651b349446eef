/*
 * Covers two elements built on UIElement: one that adds a label of its own beside the "SubText",
 * and one that drives UIControllers by id. The text tests tell apart what is hidden, what is
 * overridden and when binding runs during construction. The controller tests need controllers that
 * have started, so their fixture runs one frame before an element is made. In both, a missing part
 * leads to a log entry and no change.
 */
#include "engine/base/log.h"
#include "engine/loop/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "screens/ui_controller_element.h"
#include "screens/ui_text_element.h"
#include "ui/ui_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace tw {
namespace {

using engine::Color;

// The parent must exist already, as fixtures call this from member initialisers. The scene owns
// the result, and callers keep only a reference.
engine::SceneObject& makeRectObject(engine::Engine& engine, const char* name, engine::SceneObject& parent) {
    engine::SceneObject& object = engine.scenes().createObject(name, &parent.transform());
    object.addComponent<engine::RectTransform>();
    return object;
}

// A score row: its own label names the stage, its "SubText" shows the score.
class UITextElementTest : public ::testing::Test {
protected:
    UITextElementTest() {
        rowLabel = &row.addComponent<engine::TextLabel>();
        // The row has an image as well as a label, so that a test can see which of the two a
        // colour reaches.
        rowImage = &row.addComponent<engine::Image>();
        scoreLabel = &makeRectObject(engine, "SubText", row).addComponent<engine::TextLabel>();
        // An object that can be bound but has no label.
        makeRectObject(engine, "Plain", root).addComponent<engine::Image>();
    }

    engine::Engine engine;
    engine::SceneObject& root = engine.scenes().createObject("Board");
    engine::SceneObject& row = makeRectObject(engine, "Last00", root);
    // These null initialisers run before the constructor body, which then fills the pointers; the
    // components themselves belong to the row and its child.
    engine::TextLabel* rowLabel = nullptr;
    engine::Image* rowImage = nullptr;
    engine::TextLabel* scoreLabel = nullptr;
};

TEST_F(UITextElementTest, OwnLabelBesideTheSubTextAndSetTextHidesTheBases) {
    UITextElement element(root.transform(), "Last00");
    element.setText("Stage 1");
    element.setSubText("1,200");
    EXPECT_EQ(rowLabel->text(), "Stage 1");
    EXPECT_EQ(scoreLabel->text(), "1,200");

    // The same object seen as its base: setText is chosen by the type of the reference, setColor
    // by the type of the object.
    UIElement& asBase = element;
    asBase.setText("900");  // the base's: "SubText"
    EXPECT_EQ(scoreLabel->text(), "900");
    EXPECT_EQ(rowLabel->text(), "Stage 1");
    asBase.setColor({0.0f, 1.0f, 0.0f, 1.0f});  // the override: the label, not the image
    EXPECT_EQ(rowLabel->color(), (Color{0.0f, 1.0f, 0.0f, 1.0f}));
    EXPECT_EQ(rowImage->color(), Color::white());
}

TEST_F(UITextElementTest, WithoutItsLabelSetTextAndSetColorLogAndDoNothing) {
    struct Case {
        const char* path;
        const char* where;
    };
    // One path finds no object and the other finds one without a label; both must give the same
    // two entries.
    for (const Case& c : {Case{"Missing", "'Board/Missing'"}, Case{"Plain", "'Board/Plain'"}}) {
        // A new capture for each case, so the count starts from zero.
        engine::LogCapture log;
        UITextElement element(root.transform(), c.path);
        element.setSubText("quiet");
        element.setText("logged");
        element.setColor(Color::black());
        // Fatal, as the next check indexes the first entry. Two entries also mean that setSubText
        // stayed quiet.
        ASSERT_EQ(log.entries().size(), 2u) << c.path;
        EXPECT_EQ(log.entries()[0].message,
                  std::string("[UITextElement] ") + c.where + ": setText needs a text label, which the element "
                                                              "does not have");
    }
    UITextElement plain(root.transform(), "Plain");
    EXPECT_NE(plain.getObject(), nullptr);  // everything else is bound
}

// A derived element's binding step runs from its constructor and sees the
// members of its class already made.
TEST_F(UITextElementTest, DerivedBindingRunsOnceAfterItsOwnMembersExist) {
    class CountingElement : public UITextElement {
    public:
        // Unbound keeps the base constructor from binding. A virtual call made there would run the
        // base's version, before this class's members exist; the call in this body reaches the
        // override.
        CountingElement(const engine::Transform& parent, std::string_view path)
            : UITextElement(Unbound{}, parent, path) {
            bindComponents();
        }
        // Braces make a vector holding the single value 7, so a size of 1 shows that the member
        // was built before binding.
        std::vector<int> seen{7};
        int binds = 0;
        bool sawMembers = false;
        bool sawLabel = false;

    protected:
        void bindComponents() override {
            // The base step comes first because it sets mLabel, which is read below.
            UITextElement::bindComponents();
            ++binds;
            sawMembers = seen.size() == 1;
            sawLabel = static_cast<bool>(mLabel);
        }
    };
    CountingElement element(root.transform(), "Last00");
    EXPECT_EQ(element.binds, 1);
    EXPECT_TRUE(element.sawMembers);
    EXPECT_TRUE(element.sawLabel);
}

// A window with controllers 0 and 1, and one more on a child.
class UIControllerElementTest : public ::testing::Test {
protected:
    UIControllerElementTest() {
        // The window is off while controllers are added, so they have their ids and tasks before
        // they become active; the step at the end runs their start.
        window.setActive(false);
        opening = &addController(window, 0);
        closing = &addController(window, 1);
        addController(makeRectObject(engine, "Inner", window), 2);
        window.setActive(true);
        engine.step();  // the controllers' start
    }

    UIController& addController(engine::SceneObject& object, std::int32_t id) {
        auto& controller = object.addComponent<UIController>();
        controller.ControllerID = id;
        // Two tasks are enough to read the direction from the current index: 0 when started
        // forward, 1 when started backward.
        controller.TaskList = {{TweenTaskType::Wait, 30}, {TweenTaskType::Wait, 30}};
        return controller;
    }

    engine::Engine engine;
    engine::SceneObject& root = engine.scenes().createObject("UIRootWindow");
    engine::SceneObject& window = makeRectObject(engine, "MiniWindow", root);
    UIController* opening = nullptr;
    UIController* closing = nullptr;
};

TEST_F(UIControllerElementTest, OperationsReachOnlyTheControllerOfThatId) {
    UIControllerElement element(root.transform(), "MiniWindow");
    element.play(1, false);
    EXPECT_TRUE(closing->isPlaying());
    EXPECT_FALSE(opening->isPlaying());

    element.play(0, true);  // from the last task backward
    EXPECT_EQ(opening->getCurrentTask(), 1);
    element.done(0, false);
    EXPECT_FALSE(opening->isPlaying());
    // Ending the play leaves the index where it was; only the reset further down brings it to 0.
    EXPECT_EQ(opening->getCurrentTask(), 1);
    element.playReverse(0);
    EXPECT_TRUE(opening->isPlaying());
    element.reset(0);  // always forward, stopped
    EXPECT_FALSE(opening->isPlaying());
    EXPECT_EQ(opening->getCurrentTask(), 0);
    // Controller 1 has played on through all the calls for id 0.
    EXPECT_TRUE(closing->isPlaying());
}

TEST_F(UIControllerElementTest, UnknownIdsAreLoggedAndDestroyedControllersSkippedQuietly) {
    UIControllerElement element(root.transform(), "MiniWindow");
    engine::LogCapture log;
    element.play(2, false);  // on the child: not held
    element.reset(7);
    EXPECT_EQ(log.entries().size(), 2u);
    EXPECT_TRUE(log.contains("[UIControllerElement] 'UIRootWindow/MiniWindow': no controller with id 2"));
    EXPECT_FALSE(opening->isPlaying());
    EXPECT_FALSE(closing->isPlaying());

    log.clear();
    // No frame runs before the next call, so the element has to notice at once. It still knows id
    // 1, which is why this is quiet while an unknown id is logged.
    engine.scenes().destroy(*closing);
    element.play(1, false);
    element.done(1, false);
    element.reset(1);
    element.playReverse(1);
    EXPECT_TRUE(log.entries().empty());

    UIControllerElement missing(root.transform(), "Nowhere");
    missing.play(0, false);
    EXPECT_TRUE(log.contains("'UIRootWindow/Nowhere': no controller with id 0"));
}

TEST_F(UIControllerElementTest, TwoControllersWithOneIdLeaveTheElementUnbuilt) {
    engine::LogCapture log;
    // The duplicate must be there before the element is built, since the ids are checked during
    // binding.
    addController(window, 1);
    UIControllerElement element(root.transform(), "MiniWindow");
    EXPECT_TRUE(log.contains("two controllers with id 1; the element is left unbuilt"));
    EXPECT_EQ(element.getObject(), nullptr);
    EXPECT_EQ(element.getRect(), nullptr);
    // Id 0 is unique, yet it is not reachable either: one duplicate leaves the whole element
    // without controllers.
    element.play(0, false);
    EXPECT_FALSE(opening->isPlaying());
}

}  // namespace
}  // namespace tw
