/*
 * Plays scripted fingers against two overlapping buttons and compares what the buttons wrote down
 * with the expected events and frames. A script line gives the action, its frame, the finger and,
 * for down and move, a screen point. The test buttons write into the fixture's shared journal, so
 * its order is the order in which events and readers ran. A table covers single gestures, and
 * separate tests cover listeners, two fingers, and buttons that are switched off or destroyed
 * while held.
 */
#include "tests/engine/ui/test_button.h"
#include "tests/engine/ui/ui_fixture.h"

#include "engine/sequence/sequence.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using testing::RectSpec;
using testing::TestButton;

// At the 640 x 1136 reference one unit is one pixel and the canvas centre is
// (320, 568). A spans x 220-420, B (drawn above it) x 320-520; both y 518-618.
class PointerDispatch : public testing::UiFixture {
protected:
    // B is added after A and so is drawn above it; in the overlap, x 320-420, a touch belongs to
    // B.
    void SetUp() override {
        Input::setScreenSize(640, 1136);
        canvas = &makeCanvas("Canvas");
        a = &addButton("A", {.sizeDelta = {200, 100}});
        b = &addButton("B", {.anchoredPosition = {100, 0}, .sizeDelta = {200, 100}});
    }

    TestButton& addButton(std::string name, const RectSpec& spec) {
        Image& image = makeImage(canvas->sceneObject(), std::move(name), spec);
        auto& button = image.sceneObject().addComponent<TestButton>();
        // A TestButton without a journal writes nothing, so a button added without this line would
        // look as if it got no events.
        button.journal = &journal;
        return button;
    }

    Canvas* canvas = nullptr;
    TestButton* a = nullptr;
    TestButton* b = nullptr;
    std::vector<std::string> journal;
};

struct DispatchCase {
    const char* name;
    const char* script;
    std::vector<std::string> expected;
    // Changes the buttons before the script is played; left empty, both stay as the fixture made
    // them.
    std::function<void(TestButton& a, TestButton& b)> setUp = {};

    // Lets GoogleTest show a failing case by its name instead of dumping the bytes of the struct.
    friend void PrintTo(const DispatchCase& c, std::ostream* out) { *out << c.name; }
};

class PointerDispatchCases : public PointerDispatch, public ::testing::WithParamInterface<DispatchCase> {};

TEST_P(PointerDispatchCases, EachFingerGetsDownUpAndClickByTheRules) {
    const DispatchCase& c = GetParam();
    if (c.setUp) c.setUp(*a, *b);
    play(c.script);
    // The last expected event is at frame 6; the frames after it would show an event that came
    // late or twice.
    stepTo(8);
    EXPECT_THAT(journal, ElementsAreArray(c.expected));
}

// A click needs the lift to be over the button that took the down: "DragOff" ends at y = 900 and
// gets none, while "DragOffAndBack" returns to (260, 600) and does. In "LostThenDownElsewhere" the
// finger is lost and put down again in frame 4, so the new down waits until frame 5 and its up
// moves from 5 to 6. A button that is not interactable still hears down and up but no click.
const DispatchCase cDispatchCases[] = {
    {"Tap", "down 2 0 250 560\nup 4 0", {"A:down@2", "A:up@4", "A:click@4"}},
    {"DragOff", "down 2 0 250 560\nmove 3 0 250 900\nup 4 0", {"A:down@2", "A:up@4"}},
    {"DragOffAndBack", "down 2 0 250 560\nmove 3 0 250 900\nmove 4 0 260 600\nup 5 0",
     {"A:down@2", "A:up@5", "A:click@5"}},
    {"UpperOfTwoOverlapping", "down 2 0 370 560\nup 3 0", {"B:down@2", "B:up@3", "B:click@3"}},
    {"LiftOverAnotherButton", "down 2 0 250 560\nmove 3 0 480 560\nup 4 0", {"A:down@2", "A:up@4"}},
    {"Cancelled", "down 2 0 250 560\ncancel 4 0", {"A:down@2", "A:up@4"}},
    {"Lost", "down 2 0 250 560\nlost 4 0", {"A:down@2", "A:up@4"}},
    {"LostThenDownElsewhere", "down 2 0 250 560\nlost 4 0\ndown 4 0 480 560\nup 5 0",
     {"A:down@2", "A:up@4", "B:down@5", "B:up@6", "B:click@6"}},
    {"BesideBoth", "down 2 0 100 100\nup 3 0", {}},
    {"NotInteractable", "down 2 0 250 560\nup 3 0", {"A:down@2", "A:up@3"},
     [](TestButton& a, TestButton&) { a.setInteractable(false); }},
    {"DisabledUpperStillBlocksWithItsImage", "down 2 0 370 560\nup 3 0", {},
     [](TestButton&, TestButton& b) { b.setEnabled(false); }},
    {"InactiveGetsNothing", "down 2 0 250 560\nup 3 0", {},
     [](TestButton& a, TestButton&) { a.sceneObject().setActive(false); }},
};

// The name becomes part of the test's name, so it must be unique in the table and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Table, PointerDispatchCases, ::testing::ValuesIn(cDispatchCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Reads the click the way game code does: in update, and in a sequence.
class ClickReader : public Component {
public:
    // Both pointers must be set before the first step, because update and the sequence use them
    // without a null check.
    TestButton* button = nullptr;
    std::vector<std::string>* journal = nullptr;

protected:
    void start() override { [[maybe_unused]] SequenceHandle h = startSequence(seq_Watch(), "seq_Watch"); }
    void update() override {
        if (button->touched) journal->push_back("update saw click@" + std::to_string(Time::frameCount()));
    }

private:
    Sequence seq_Watch() {
        for (;;) {
            // Waiting comes first in the loop; without a wait the loop would never hand control
            // back.
            co_await wait::frame();
            if (button->touched) journal->push_back("sequence saw click@" + std::to_string(Time::frameCount()));
        }
    }
};

// The click is sent before update runs, and the button clears touched in its lateUpdate. Both
// readers therefore see it in frame 4, update first and the sequence second, and neither sees it
// again in frame 5.
TEST_F(PointerDispatch, UpdateAndSequencesOfTheLiftFrameSeeTheClickForThatFrameOnly) {
    auto& reader = scenes.createObject("Reader").addComponent<ClickReader>();
    reader.button = a;
    reader.journal = &journal;
    play("down 2 0 250 560\nup 4 0");
    stepTo(6);
    EXPECT_THAT(journal, ElementsAre("A:down@2", "A:up@4", "A:click@4", "update saw click@4", "sequence saw click@4"));
}

TEST_F(PointerDispatch, ClickListenersAndTheTraceHearOfTheClick) {
    std::vector<std::string> heard;
    a->addClickListener([&] { heard.push_back("listener"); });
    const int removed = a->addClickListener([&] { heard.push_back("removed"); });
    a->removeClickListener(removed);
    ui.setClickObserver([&](const std::string& path) { heard.push_back("trace " + path); });
    play("down 2 0 250 560\nup 3 0");
    stepTo(4);
    // The observer hears of the click before the listener, although it was set later.
    EXPECT_THAT(heard, ElementsAre("trace Canvas/A", "listener"));
}

// The pressed state is one flag for the button and not a count of fingers: lifting finger 1 clears
// it while finger 0 is still down. Finger 0 still gets its own up and click at frame 7.
TEST_F(PointerDispatch, LiftingOneOfTwoFingersClearsPressed) {
    play("down 2 0 250 560\ndown 3 1 260 570\nup 5 1\nup 7 0");
    stepTo(3);
    EXPECT_TRUE(a->isPressed());
    stepTo(5);
    EXPECT_FALSE(a->isPressed());
    stepTo(8);
    EXPECT_THAT(journal, ElementsAre("A:down@2", "A:down@3", "A:up@5", "A:click@5", "A:up@7", "A:click@7"));
}

TEST_F(PointerDispatch, AButtonSwitchedOffWhileHeldGetsNoUpAndComesBackUnpressed) {
    play("down 2 0 250 560\nup 5 0");
    stepTo(3);
    a->sceneObject().setActive(false);
    // Runs past the lift at frame 5, which finds the button inactive and so adds nothing to the
    // journal.
    stepTo(6);
    EXPECT_TRUE(a->isPressed());  // kept while away
    a->sceneObject().setActive(true);
    // Switching the object on clears the flag at once, with no step in between.
    EXPECT_FALSE(a->isPressed());
    EXPECT_THAT(journal, ElementsAre("A:down@2"));
}

TEST_F(PointerDispatch, AButtonDestroyedWhileHeldIsForgotten) {
    play("down 2 0 250 560\nup 4 0");
    stepTo(3);
    scenes.destroy(a->sceneObject());
    // Runs past the lift of the finger that held the button; from here on the test reads the
    // journal and no longer the pointer a.
    stepTo(5);
    EXPECT_THAT(journal, ElementsAre("A:down@2"));
}

}  // namespace
}  // namespace engine
