#include "core/game_utility_text.h"
#include "engine/audio/audio_kit.h"
#include "engine/audio/audio_module.h"
#include "engine/platform/game_services.h"
#include "engine/platform/share.h"
#include "engine/storage/build_settings.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "screens/ui_score_board.h"
#include "stage/save_data_manager.h"
#include "tests/integration/stage_map_fixture.h"

#include <cmath>

namespace tw {
namespace {

// What the stage manager's entry sequence does while the board is open.
class InputPump : public engine::Component {
public:
    engine::Ref<TouchInput> input;
    int executionOrder() const override { return -100; }

protected:
    void update() override {
        if (TouchInput* i = input.get()) i->updateInput();
    }
};

// The authored board beside the stage map, on a screen of the reference
// size, so a pixel is a base-layout unit.
class ScoreBoardTest : public testing::StageMapTest {
protected:
    ScoreBoardTest() { engine::Input::setScreenSize(640, 1136); }

    // The board with a stage beside it, whose hub plays the sounds.
    UIScoreBoard& board() {
        if (!world()) playWithMap(12);
        return *GameUtility::findComponent<UIScoreBoard>(engine.scenes(), "ScoreBoard");
    }
    engine::SceneObject& boardPart(std::string_view path) {
        return board().transform().find(path)->sceneObject();
    }
    std::string label(std::string_view path) { return boardPart(path).getComponent<engine::TextLabel>()->text(); }
    bool showing(std::string_view path) { return boardPart(path).activeInHierarchy(); }
    engine::Vector2 anchored(std::string_view path) {
        return boardPart(path).getComponent<engine::RectTransform>()->anchoredPosition();
    }
    int played(std::string_view sound) {
        const std::vector<std::string> lines = engine.get<engine::AudioModule>().kit().recorder().lines();
        const std::string prefix = "play " + std::string(sound) + " ";
        return int(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(prefix); }));
    }
    void open(bool goalsOnly) {
        UIScoreBoard& shown = board();
        TouchInput* input = map().sceneObject().getComponent<TouchInput>();
        if (!goalsOnly) engine.scenes().createObject("Pump").addComponent<InputPump>().input = input;
        shown.showScoreBoard(input, progress(), map(), goalsOnly);
        step(13);  // through the opening animation
    }
    // A tap, a drag or a flick from (x, y) by (dx, dy) over a few frames.
    void gesture(int x, int y, int dx = 0, int dy = 0) {
        script(engine::format("down 1 0 {0} {1}\nmove 2 0 {2} {3}\nmove 3 0 {4} {5}\nup 4 0", x, y, x + dx / 2,
                              y + dy / 2, x + dx, y + dy));
        step(5);
    }
    void touch() {
        script("down 1 0 300 300\nup 2 0");
        step(3);
    }
};

TEST_F(ScoreBoardTest, OpeningFillsTheRowsTotalsGoalsAndENDMarks) {
    (void)board();
    setRoute({1, 2, 9999, 12, 13});
    SequenceData& seq = progress();
    seq.mGameScore = 1234567;
    seq.mHighScore = 99999;
    for (int i = 0; i < 5; ++i) (*seq.mScoreBoard)[std::size_t(i)] = 1000 * (i + 1);
    (*seq.mAchieveScore)[2] = 29;    // one below class 0's 30
    (*seq.mAchieveScore)[5] = 100;   // class 0's goal reached
    (*seq.mAchieveClass)[6] = 10;
    (*seq.mAchieveScore)[6] = 99999;
    seq.mTotalDistance = 10999.0f;
    flag({17});
    reach({25, 17});
    const std::int32_t moondust = seq.getMoondust();

    open(false);
    EXPECT_TRUE(board().isBoardOpen());
    const char* rows = "Board/Contents/StageScoreCover/StageScores/";
    EXPECT_EQ(label(std::string(rows) + "Last00"), "Stage 12");
    EXPECT_EQ(label(std::string(rows) + "Last00/SubText"), "1,000");
    EXPECT_FALSE(showing(std::string(rows) + "Last01")) << "9999 hides its row only";
    EXPECT_EQ(label(std::string(rows) + "Last02"), "Stage 2");
    EXPECT_EQ(label(std::string(rows) + "Last03/SubText"), "4,000");
    EXPECT_EQ(boardPart(std::string(rows) + "Last03").getComponent<engine::TextLabel>()->color(),
              StageManager::GetStageColor(1));
    EXPECT_FALSE(showing(std::string(rows) + "Last04"));
    EXPECT_FALSE(showing(std::string(rows) + "Last19"));
    EXPECT_EQ(label("Board/Contents/TotalscoreNum"), "1,234,567");
    EXPECT_EQ(label("Board/Contents/HighscoreNum"), "99,999");

    EXPECT_EQ(label("Board/Goals/Last00/SubText"), "99,999");
    EXPECT_EQ(label("Board/Goals/Last01/SubText"), "100,000") << "a high score one short adds no row";
    EXPECT_EQ(label("Board/Goals/Last03/SubText"), "29 / 30");
    EXPECT_EQ(label("Board/Goals/Last06/SubText"), "<color=#FFA7C6>100 / 100</color>");
    EXPECT_EQ(label("Board/Goals/Last07/SubText"), "<color=#FFA7C6>99,999 / 99,999</color>") << "all ten reached";
    EXPECT_EQ(label("Board/Goals/Last08/SubText"), "10 km");

    const std::vector<ScoreBoardEntry>& rewards = board().getRewardEntries();
    ASSERT_EQ(rewards.size(), 2u) << "shots, then the new END; none for the completed skills";
    EXPECT_EQ(rewards[0].Amount, 50);
    EXPECT_TRUE(rewards[0].IsStardust);
    EXPECT_EQ(rewards[0].Message, "100 shots!");
    EXPECT_EQ(rewards[1].Amount, 10);
    EXPECT_FALSE(rewards[1].IsStardust);
    EXPECT_NE(rewards[1].Message.find("(stage 17)"), std::string::npos) << rewards[1].Message;
    EXPECT_EQ(seq.getMoondust(), moondust + 10) << "END moondust at once";
    EXPECT_TRUE(map().isFlaggedEnd(1));

    const char* ends = "Board/Goals/FlaggedENDs/ENDS/";
    const engine::Color white = GameUtility::colorFromHex(0xFFFFFF, 255);
    const auto markColor = [&](const char* end) {
        return boardPart(std::string(ends) + end).getComponent<engine::Image>()->color();
    };
    const auto labelColor = [&](const char* end) {
        return boardPart(std::string(ends) + end + "/SubText").getComponent<engine::TextLabel>()->color();
    };
    EXPECT_EQ(markColor("END0017"), white);
    EXPECT_EQ(labelColor("END0017"), GameUtility::colorFromHex(0x82EF46, 255));
    EXPECT_TRUE(boardPart(std::string(ends) + "END0017/Flag").activeSelf());
    EXPECT_EQ(markColor("END0025"), white);
    EXPECT_EQ(labelColor("END0025"), GameUtility::colorFromHex(0xB2B2B2, 255));
    EXPECT_FALSE(boardPart(std::string(ends) + "END0025/Flag").activeSelf());
    EXPECT_EQ(markColor("END0030"), GameUtility::colorFromHex(0xE1E1E1, 160));
}

TEST_F(ScoreBoardTest, DraggingPagingClosingRewardsAndTheSave) {
    (void)board();
    setRoute({1, 2, 12});
    SequenceData& seq = progress();
    seq.mHighScore = 100000;
    (*seq.mAchieveScore)[0] = 100000;
    for (int i = 0; i < 4; ++i) seq.addAchieveClass(1);
    (*seq.mAchieveScore)[1] = 1000;  // class 4's goal
    flag({59});
    const std::int32_t money = seq.getMoney();
    const char* list = "Board/Contents/StageScoreCover/StageScores";

    open(false);
    ASSERT_EQ(board().getRewardEntries().size(), 3u);
    EXPECT_TRUE(showing("Board/Contents"));
    EXPECT_FALSE(showing("Board/Goals"));

    gesture(320, 500, 0, 200);  // a drag upwards, lifted as a flick up
    EXPECT_FLOAT_EQ(anchored(list).y, 305.0f);
    gesture(320, 300, 0, 800);
    EXPECT_FLOAT_EQ(anchored(list).y, 700.0f) << "held at its lowest";
    EXPECT_TRUE(showing("Board/Contents")) << "a flick up neither pages nor closes";

    gesture(320, 568);  // a tap that nothing took turns the page
    EXPECT_EQ(played("NextMenu"), 1);
    EXPECT_TRUE(board().isBoardOpen());
    step(20);
    EXPECT_TRUE(showing("Board/Goals"));

    gesture(320, 568, -30, 0);  // a left flick: the page stays, the strip glides
    step(120);
    // 15 and 15 held, then 0.9 of the last 15 each frame: 30 + 135.
    EXPECT_NEAR(anchored("Board/Goals/FlaggedENDs/ENDS").x, -165.0f, 0.5f);
    EXPECT_EQ(played("NextMenu"), 2);
    gesture(200, 568, 300, 0);  // right: back to the scores
    EXPECT_EQ(played("NextMenu"), 3);
    step(20);
    EXPECT_TRUE(showing("Board/Contents"));
    EXPECT_GE(anchored("Board/Goals/FlaggedENDs/ENDS").x, -400.0f);

    const int savesBefore = saves();
    gesture(320, 568);  // the goals were seen: a tap closes
    EXPECT_EQ(played("Select"), 1);
    EXPECT_EQ(saves(), savesBefore + 1);
    EXPECT_EQ(seq.getMoney(), money + 50 + 50);
    EXPECT_EQ(seq.getAchieveClass(0), 1);
    EXPECT_EQ(seq.getAchieveClass(1), 5);
    for (int reward = 0; reward < 3; ++reward) {
        SCOPED_TRACE(reward);
        step(45);
        EXPECT_EQ(played("Cashing"), reward + 1);
        EXPECT_EQ(label("RewardWindow/SubText"), board().getRewardEntries()[std::size_t(reward)].Message);
        EXPECT_TRUE(board().isBoardOpen());
        touch();
        step(10);
    }
    EXPECT_TRUE(stepUntil([&] { return !board().isBoardOpen(); }, 30));
    EXPECT_FALSE(showing("Board"));
    EXPECT_EQ(saves(), savesBefore + 1) << "saved once";

    SaveDataManager::mScoreData = {};
    ASSERT_TRUE(SaveDataManager::Load(false));
    EXPECT_EQ(SaveDataManager::mScoreData.mMoney, money + 100);
    EXPECT_EQ((*SaveDataManager::mScoreData.mAchieveClass)[1], 5);
    EXPECT_EQ(SaveDataManager::mScoreData.mFlaggedEnds & 16, 16);
}

TEST_F(ScoreBoardTest, GoalsAloneNeverPageAndTheBackKeyClosesEitherMode) {
    (void)board();
    boardPart("Board/Contents/TotalscoreNum").getComponent<engine::TextLabel>()->setText("earlier");
    open(true);
    EXPECT_EQ(label("Board/Contents/TotalscoreNum"), "earlier") << "the scores page is left as it was";
    EXPECT_TRUE(showing("Board/Goals"));
    EXPECT_FALSE(showing("Board/Contents"));
    gesture(320, 568, -100, 0);
    step(10);
    EXPECT_EQ(played("NextMenu"), 0);
    EXPECT_LT(anchored("Board/Goals/FlaggedENDs/ENDS").x, 0.0f) << "the strip scrolls from the first frame";
    gesture(320, 568);
    EXPECT_EQ(played("Select"), 1) << "any tap closes";
    step(15);
    EXPECT_FALSE(board().isBoardOpen());

    open(false);
    back();
    EXPECT_EQ(played("Select"), 2);
    step(15);
    EXPECT_FALSE(board().isBoardOpen());
}

TEST_F(ScoreBoardTest, RankingSignedOutBeepsAndSharingCapturesTheBoardWithoutItsButton) {
    progress().mGameScore = 1000000;
    open(false);
    engine::GameServices::setAuthenticated(true);
    tapButton(boardPart("Board/RankingButton"));
    EXPECT_EQ(engine::GameServices::shownLeaderboards().size(), 1u);
    EXPECT_EQ(played("Beep"), 0);
    engine::GameServices::setAuthenticated(false);
    tapButton(boardPart("Board/RankingButton"));
    EXPECT_EQ(played("Beep"), 1);
    EXPECT_EQ(label("Board/RankingButton/SubText"), "Please sign in");
    EXPECT_TRUE(board().isBoardOpen());

    engine::Share::reset();
    const int shares = progress().getBingoScore(BingoType::ShareGame);
    tapButton(boardPart("Board/ShareButton"));
    EXPECT_EQ(played("Screenshot"), 1);
    EXPECT_TRUE(stepUntil([] { return !engine::Share::recorded().empty(); }, 120));
    step();
    ASSERT_EQ(engine::Share::recorded().size(), 1u);
    const engine::SharedIntent& shared = engine::Share::recorded()[0];
    EXPECT_EQ(shared.text, "I scored 1,000,000!\t" + engine::BuildSettings::current().webPageUrl);
    EXPECT_EQ(shared.mimeType, "image/png");
    EXPECT_TRUE(showing("Board/ShareButton"));
    EXPECT_EQ(progress().getBingoScore(BingoType::ShareGame), shares + 1);
    step(5);
    EXPECT_TRUE(board().isBoardOpen()) << "lifting the share touch does not close";
}

}  // namespace
}  // namespace tw
