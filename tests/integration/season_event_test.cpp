#include "online/season/season_event.h"

#include "ball/rumblet.h"
#include "engine/input/input.h"
#include "engine/input/touch.h"
#include "engine/scene/scene_object.h"
#include "engine/sequence/sequence_handle.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "home/home_stage.h"
#include "screens/hint_type.h"
#include "tests/integration/world_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tw::testing {
namespace {

// Taps the screen centre on the frames asked for, one frame down and the next up.
class TapInput : public engine::InputSource {
public:
    void tapAt(std::int64_t frame) { mTaps.push_back(frame); }
    // The taps still due are dropped; the back key goes down at `frame`.
    void backAt(std::int64_t frame) {
        mTaps.clear();
        mBack = frame;
    }
    void produceFrame(std::int64_t frame, engine::InputFrame& out) override {
        out.backKeyDown = frame == mBack;
        for (std::int64_t tap : mTaps) {
            if (frame == tap) out.touches.push_back({0, engine::TouchPhase::Began, {540.0f, 960.0f}});
            if (frame == tap + 1) out.touches.push_back({0, engine::TouchPhase::Ended, {540.0f, 960.0f}});
        }
    }

private:
    std::vector<std::int64_t> mTaps;
    std::int64_t mBack = -1;
};

class SeasonEventTest : public WorldTest {
protected:
    // The hub of a player who has been home, so no hint holds the ball; its
    // first rest has had its season check, with no progress to show yet.
    SeasonEventTest() {
        progress().setProgress(hintProgressBit(HintType::Tutorial_Home));
        load("HomeStage");
        stepUntil([this] {
            const HomeStage* hub = world() ? world()->getHomeStage() : nullptr;
            return hub && hub->mSeasonEventChecked && ball() && ball()->isCharaState(CharaState::Idle);
        });
        engine::Input::setSource(&taps);
    }

    SeasonEvent& event() { return *GameUtility::findComponent<SeasonEvent>(engine.scenes(), "UIRootChristmas"); }
    HomeStage& home() { return *world()->getHomeStage(); }
    engine::SceneObject& treeChild(std::string_view name) {
        return engine.scenes().findObject("TreeRoot/ChristmasTree")->transform().find(name)->sceneObject();
    }
    void setEvent(std::int32_t progressCount, std::int32_t items) {
        while (progress().getEventProgress() < progressCount) progress().addEventProgress();
        progress().setEventItemDirect(1, items);
    }
    int count(std::string_view text) const {
        int n = 0;
        for (const engine::LogEntry& entry : log.entries()) n += entry.message.find(text) != std::string::npos;
        return n;
    }
    // Runs the tree with a tap every half second; the panel looks at them
    // only when it waits for one.
    void runTree() {
        log.clear();
        for (int i = 1; i < 200; ++i) taps.tapAt(engine.clock().frameCount() + i * 30);
        engine::SequenceHandle handle = home().startSequence(event().seq_TreeLevelup(*world(), home()));
        ASSERT_TRUE(stepUntil([&] { return handle.isDone(); }, 6000));
    }

    TapInput taps;
};

// The tree the home scene shows at and around the level boundaries.
TEST_F(SeasonEventTest, TheTreeShowsTheSavedLevel) {
    struct Case {
        std::int32_t progress;
        int level, current, span;
        float scale;
        std::vector<const char*> shown, hidden;
    };
    const Case cases[] = {
        {0, 1, 0, 10, 0.5f, {}, {"Balls00", "Balls01", "XCandy00", "PresentBox00"}},
        {9, 1, 9, 10, 0.5f, {}, {"Balls00"}},
        {10, 2, 0, 10, 0.5f, {"Balls00"}, {"Balls01"}},
        {50, 6, 0, 20, 0.75f, {"XCandy00", "XCandy01"}, {"XCandy02"}},
        {69, 6, 19, 20, 0.75f, {"XCandy01"}, {"XCandy02"}},
        {329, 19, 19, 20, 1.25f, {"PresentBox06"}, {"PresentBox07"}},
        {330, 20, 0, 0, 1.5f, {"Balls00", "XCandy05", "PresentBox07"}, {}},
        {5000, 20, 0, 0, 1.5f, {"PresentBox07"}, {}},
        {25, 3, 5, 10, 0.5f, {"Balls00", "Balls01"}, {"XCandy00", "PresentBox00"}},  // after a higher level
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        std::int32_t current = -1, span = -1;
        EXPECT_EQ(SeasonEventView::calcLevel(c.progress, current, span), c.level);
        EXPECT_EQ(current, c.current);
        EXPECT_EQ(span, c.span);
        event().view().showLevel(c.level);
        EXPECT_EQ(engine.scenes().findObject("TreeRoot/ChristmasTree")->transform().localScale().x, c.scale);
        for (const char* name : c.shown) EXPECT_TRUE(treeChild(name).activeSelf()) << name;
        for (const char* name : c.hidden) EXPECT_FALSE(treeChild(name).activeSelf()) << name;
    }
}

TEST_F(SeasonEventTest, ItemsGoInOneByOneAndLevelUpTheTree) {
    setEvent(5, 12);
    runTree();
    EXPECT_EQ(count("[SeasonEvent] tree opened: level 1, progress 5, items 12"), 1);
    EXPECT_EQ(count("[SeasonEvent] level up: 2"), 1);
    EXPECT_EQ(count("[SeasonEvent] prize"), 0);
    EXPECT_EQ(count("[SeasonEvent] tree closed: progress 17, items 0"), 1);
    EXPECT_EQ(count("[SequenceData] progress saved"), 1);
    EXPECT_EQ(ball()->getCharaState(), CharaState::Idle);
    const auto* level = engine.scenes().findObject("UIRootChristmas")->transform().find("TreeState/Level");
    EXPECT_EQ(level->sceneObject().getComponent<engine::TextLabel>()->text(), "- Lv 02 -");
}

TEST_F(SeasonEventTest, ReachingTheTopGivesTheHatOnceAndKeepsTheRest) {
    setEvent(325, 10);
    runTree();
    EXPECT_EQ(count("[SeasonEvent] level up: 20"), 1);
    EXPECT_EQ(count("[SeasonEvent] prize: Hat_Santa; 5 items kept"), 1);
    EXPECT_EQ(count("[SeasonEvent] tree closed: progress 330, items 5"), 1);
    EXPECT_EQ(count("[SequenceData] progress saved"), 2);  // at the prize and at the close
    EXPECT_TRUE(progress().isDecorFlag(DecorID::Hat_Santa));

    // Opened again at the top: the held items are dropped, no second prize,
    // and the gauge of a level that spans nothing is full.
    runTree();
    EXPECT_EQ(count("[SeasonEvent] tree opened: level 20, progress 330, items 5"), 1);
    EXPECT_EQ(count("[SeasonEvent] prize"), 0);
    EXPECT_EQ(count("[SeasonEvent] tree closed: progress 330, items 0"), 1);
    const auto* gauge = engine.scenes().findObject("UIRootChristmas")->transform().find("TreeState/GaugeBG/Gauge");
    EXPECT_EQ(gauge->sceneObject().getComponent<engine::RectTransform>()->sizeDelta(),
              engine::Vector2(SeasonEvent::cGaugeMaxWidth, SeasonEvent::cGaugeHeight));
}

TEST_F(SeasonEventTest, TheBallIsHeldUntilTheClosingTouch) {
    setEvent(25, 0);
    log.clear();
    engine::SequenceHandle handle = home().startSequence(event().seq_TreeLevelup(*world(), home()));
    step(120);  // far past the second before the panel takes a touch
    EXPECT_FALSE(handle.isDone());
    EXPECT_EQ(ball()->getCharaState(), CharaState::Freeze);
    EXPECT_EQ(count("[SequenceData] progress saved"), 0);
    taps.tapAt(engine.clock().frameCount() + 1);
    step(3);
    EXPECT_TRUE(handle.isDone());
    EXPECT_EQ(ball()->getCharaState(), CharaState::Idle);
    EXPECT_EQ(count("[SequenceData] progress saved"), 1);
}

}  // namespace
}  // namespace tw::testing

namespace tw::testing {
namespace {

// A later visit with event progress: the first rest plays the tree, then the
// notice (still due in this program run); a second rest neither.
TEST_F(SeasonEventTest, AVisitsFirstRestPlaysTheTreeOnceThenTheNotice) {
    setEvent(5, 3);
    HomeStage::reset();
    log.clear();
    load("HomeStage");
    for (int i = 1; i < 100; ++i) taps.tapAt(engine.clock().frameCount() + 60 + i * 30);
    // The board opens once the tree has closed; a centre tap would open an
    // article, so the back key shuts it.
    ASSERT_TRUE(stepUntil([&] { return count("[HomeStage] news board opened") == 1; }, 4000));
    taps.backAt(engine.clock().frameCount() + 40);
    ASSERT_TRUE(stepUntil([&] { return count("[HomeStage] news board closed") == 1; }, 100));
    EXPECT_EQ(count("[SeasonEvent] tree opened"), 1);
    EXPECT_EQ(count("[SeasonEvent] tree closed"), 1);
    const auto at = [&](std::string_view text) {
        const auto& entries = log.entries();
        return std::find_if(entries.begin(), entries.end(),
                            [&](const engine::LogEntry& e) { return e.message.find(text) != std::string::npos; }) -
               entries.begin();
    };
    // The tree frees the ball as it closes, and that rest brings the notice.
    EXPECT_LT(at("[SeasonEvent] tree opened"), at("[HomeStage] news board opened"));
    ASSERT_TRUE(stepUntil([&] { return ball()->isCharaState(CharaState::Idle); }));
    ball()->setFreeze(true);
    ball()->setFreeze(false);
    step(120);
    EXPECT_EQ(count("[SeasonEvent] tree opened"), 1);
    EXPECT_EQ(count("[HomeStage] news board opened"), 1);
}

}  // namespace
}  // namespace tw::testing
