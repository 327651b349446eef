/*
 * Fills a board with the last run's stage scores, the progress towards each goal and the marks of
 * the END stages, and collects the rewards that have come due. Opening clears the old reward
 * entries, fills the pages in turn and hands over to seq_Board. Filling is more than display: the
 * goal texts queue rewards as they are made, and the END marks also credit moondust and change the
 * stage's flags. A board whose "Board" object is missing never gets past the guards in start and
 * showScoreBoard.
 */
#include "screens/ui_score_board.h"

#include "core/game_utility_scene.h"
#include "core/touch_input.h"
#include "core/world.h"
#include "engine/base/log.h"
#include "engine/scene/field_registrar.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "screens/format_utility.h"
#include "screens/ui_controller_element.h"
#include "screens/ui_messages.h"
#include "screens/ui_text_element.h"
#include "stage/sequence_data.h"
#include "stage/stage_manager.h"
#include "ui/ui_button_ex.h"
#include "ui/ui_visible_controller.h"

namespace tw {
namespace {

constexpr float cThinScale = 0.82f;
constexpr int cStageRowMessage = 64;
// The goal and theme ids are bases to add to: category 3 uses message 18103, theme 2 uses message
// 5002.
constexpr int cGoalMessage = 18100;  // + category
constexpr int cENDMessage = 18200;
constexpr int cThemeMessage = 5000;  // + theme

std::string grouped(std::int32_t value) { return FormatUtility::format("{0:#,0}", value); }

}  // namespace

// The unique_ptr members can be destroyed only where their element types are complete, as the
// includes make them here.
UIScoreBoard::UIScoreBoard() = default;
UIScoreBoard::~UIScoreBoard() = default;

void UIScoreBoard::describe(engine::FieldRegistrar<UIScoreBoard>& r) {
    // The strings are names of their own; renaming a member does not rename its registered field.
    r.field("spMoondustIcon", &UIScoreBoard::spMoondustIcon).field("spStardustIcon", &UIScoreBoard::spStardustIcon);
}

void UIScoreBoard::awake() {
    engine::Transform& self = transform();
    mBoard = std::make_unique<UIControllerElement>(self, "Board");
    engine::RectTransform* boardRect = mBoard->getRect();
    // Leaving here keeps the pages, rows and marks null. mBoard itself is set, which is why the
    // later guards test its rect as well as the pointer.
    if (!boardRect) {
        engine::Log::warning("[UIScoreBoard] no Board under " + sceneObject().name() + ": it never opens");
        return;
    }
    const engine::Transform* board = &boardRect->transform();
    mContentsPage = GameUtility::findComponent<UIVisibleController>(*board, "Contents");
    mGoalsPage = GameUtility::findComponent<UIVisibleController>(*board, "Goals");
    mTotalScoreNum = std::make_unique<UITextElement>(*board, "Contents/TotalscoreNum");
    mHighScoreNum = std::make_unique<UITextElement>(*board, "Contents/HighscoreNum");
    mStageScores = GameUtility::findComponent<engine::RectTransform>(*board, "Contents/StageScoreCover/StageScores");
    for (int i = 0; i < cStageRowNum; ++i) {
        // The number is padded to two digits, so row 3 is looked up as "Last03".
        const std::string name = FormatUtility::format("Contents/StageScoreCover/StageScores/Last{0:00}", i);
        mStageRows[std::size_t(i)] = std::make_unique<UITextElement>(*board, name);
    }
    for (int i = 0; i < cGoalTextNum; ++i) {
        mGoalTexts[std::size_t(i)] =
            GameUtility::findComponent<engine::TextLabel>(*board, FormatUtility::format("Goals/Last{0:00}/SubText", i));
    }
    // The board's own first: another scene may hold a button of that name.
    const auto button = [&](const char* name) {
        UIButtonEX* own = GameUtility::findComponent<UIButtonEX>(*board, name);
        // The wider search by bare name runs when the board has no such button, and the result may
        // still be null.
        return own ? own : GameUtility::findComponent<UIButtonEX>(sceneObject().manager(), name);
    };
    mShareButton = button("ShareButton");
    mRankingButton = button("RankingButton");
    mNextButton = button("NextButton");
    mPrevButton = button("PrevButton");
    mENDList = GameUtility::findComponent<engine::RectTransform>(*board, "Goals/FlaggedENDs/ENDS");
    for (int i = 0; i < ScoreGoals::cENDNum; ++i) {
        // Named by stage number and not by index, padded to four digits: stage 27 would be
        // "END0027".
        const std::string name =
            FormatUtility::format("Goals/FlaggedENDs/ENDS/END{0:0000}", ScoreGoals::cENDStages[std::size_t(i)]);
        auto& mark = mENDMarks[std::size_t(i)];
        mark = std::make_unique<UIElement>(*board, name);
        // The element is made even when its object is missing, so fillENDs can dereference each
        // entry and test the rect; the child is attached where there is something to attach it to.
        if (mark->getRect()) mark->attachChild("Flag");
    }
    mRewardWindow = std::make_unique<UIControllerElement>(self, "RewardWindow");
    mGainItem = std::make_unique<UIElement>(self, "RewardWindow/GainItemShadow");
    if (mGainItem->getRect()) mGainItem->attachChild("GainItem");
    mGainItemNum = GameUtility::findComponent<engine::TextLabel>(self, "RewardWindow/GainItemNum");
}

void UIScoreBoard::start() {
    if (!mBoard || !mBoard->getRect()) return;
    const World* world = GameUtility::findComponent<World>(sceneObject().manager(), "_World");
    // The scale is set once, here, and holds for later openings.
    if (world && world->isThinScreen()) mBoard->setScale(cThinScale);
    mBoard->setActive(false);
}

// Queues an entry for display and pays nothing itself. The flag picks the currency: true for
// stardust, false for moondust.
void UIScoreBoard::addReward(std::string message, std::int32_t amount, bool isStardust) {
    mRewardEntries.push_back({std::move(message), amount, isStardust});
}

void UIScoreBoard::showScoreBoard(TouchInput* input, SequenceData& data, StageManager& stage, bool goalsOnly) {
    if (!mBoard || !mBoard->getRect()) return;
    // Has to stand before the clearing below, or a second request would empty the reward list of
    // the board that is open.
    if (mIsOpen) {
        engine::Log::warning("[UIScoreBoard] already open");
        return;
    }
    mBoard->setActive(true);
    mRewardEntries.clear();
    // The goals-only view leaves out the run's scores, but the two calls below still run, so
    // rewards can come due in either view.
    if (!goalsOnly) fillScores(data, stage);
    fillGoals(data);
    fillENDs(data, stage);
    if (goalsOnly) engine::Log::info("[UIScoreBoard] goals");
    if (!mRewardEntries.empty()) engine::Log::info("[UIScoreBoard] rewards due: " + std::to_string(mRewardEntries.size()));
    (void)startSequence(seq_Board(input, &data, goalsOnly), "seq_Board");
}

void UIScoreBoard::fillScores(const SequenceData& data, const StageManager& stage) {
    std::string route;
    std::string scores;
    for (int i = 0; i < cStageRowNum; ++i) {
        UITextElement& row = *mStageRows[std::size_t(i)];
        // The route is read one entry ahead of the scores: row 0 pairs route entry 1 with score 0.
        const int s = stage.getLastRoute(i + 1);
        if (s == StageManager::cHomeStage || s < 0) {
            if (row.getObject()) row.setActive(false);
            continue;
        }
        // An earlier, shorter route may have hidden this row.
        if (row.getObject()) row.setActive(true);
        row.setText(UIMessages::getTextWith(cStageRowMessage, std::to_string(s)));
        row.setColor(StageManager::GetStageColor(s));
        row.setSubText(grouped(data.getScoreBoard(i)));
        route += " " + std::to_string(s);
        scores += " " + grouped(data.getScoreBoard(i));
    }
    mTotalScoreNum->setText(grouped(data.getGameScore()));
    mHighScoreNum->setText(grouped(data.getHighScore()));
    engine::Log::info("[UIScoreBoard] results:" + route);
    engine::Log::info("[UIScoreBoard] game score " + grouped(data.getGameScore()) + ", high score " +
                      grouped(data.getHighScore()) + ", stage scores" + scores);
}

// Category 0 is measured by the high score. Its goal is that of the present class k, so one
// showing queues at most one reward for it, even if the score is past several goals.
void UIScoreBoard::fillGoals(SequenceData& data) {
    const std::int32_t k = data.getAchieveClass(0);
    const std::int32_t goal0 = ScoreGoals::goalOf(0, k);
    if (!data.isAchievedAll(0) && data.getHighScore() >= goal0) {
        addReward(UIMessages::getTextWith(cGoalMessage, std::to_string(goal0)), ScoreGoals::rewardOf(k), true);
    }
    std::array<std::string, cGoalTextNum> texts;
    texts[0] = grouped(data.getHighScore());
    texts[1] = grouped(goal0);
    // Category 1 goes to slot 2, since category 0 fills two slots with score and goal. Making
    // these texts may also queue rewards, so each category has to be asked once per showing.
    for (int c = 1; c < ScoreGoals::cCategoryNum; ++c) texts[std::size_t(c + 1)] = getAchieveText(c, data);
    texts[8] = ScoreGoals::distanceText(data.getTotalDistance());
    for (int i = 0; i < cGoalTextNum; ++i) {
        if (engine::TextLabel* label = mGoalTexts[std::size_t(i)].get()) label->setText(texts[std::size_t(i)]);
    }
}

// Returns the progress text and, on the side, queues the reward when the goal is reached and the
// category is not yet finished. A score equal to the goal counts as reached.
std::string UIScoreBoard::getAchieveText(int category, const SequenceData& data) {
    const std::int32_t k = data.getAchieveClass(category);
    const std::int32_t goal = ScoreGoals::goalOf(category, k);
    const std::int32_t score = data.getAchieveScore(category);
    if (score >= goal && !data.isAchievedAll(category)) {
        addReward(UIMessages::getTextWith(cGoalMessage + category, std::to_string(goal)), ScoreGoals::rewardOf(k),
                  true);
    }
    return ScoreGoals::progressText(score, goal);
}

// Pays for END stages newly flagged and then paints the marks. The reward part comes before the
// test for a missing mark, so a stage without an object on the board still pays.
void UIScoreBoard::fillENDs(SequenceData& data, StageManager& stage) {
    for (int i = 0; i < ScoreGoals::cENDNum; ++i) {
        const int s = ScoreGoals::cENDStages[std::size_t(i)];
        // One bit for each END by its place in cENDStages: index 3 is bit 8. Reordering that table
        // would make the bits mean other stages.
        const std::int32_t bit = 1 << i;
        if (!stage.isFlaggedEnd(bit) && stage.isFlaggedStage(s)) {
            const int theme = static_cast<int>(StageManager::GetStageTheme(s));
            addReward(UIMessages::getTextWith(cENDMessage, UIMessages::getText(cThemeMessage + theme), std::to_string(s)),
                      ScoreGoals::cENDReward, false);
            // Opening the END and crediting the moondust belong together: the isFlaggedEnd test
            // above is what stands between a later showing and a second payment. Unlike the goal
            // rewards, this one is credited here at once.
            stage.openFlaggedEnd(bit);
            data.gainMoondust(ScoreGoals::cENDReward);
            engine::Log::info("[UIScoreBoard] END " + std::to_string(s) + " flagged: " +
                              std::to_string(ScoreGoals::cENDReward) + " moondust");
        }
        UIElement& mark = *mENDMarks[std::size_t(i)];
        if (!mark.getRect()) continue;
        // Read after the flag may have been opened above, so a new END can show its changed look
        // in the same showing.
        const ScoreGoals::ENDLook look = ScoreGoals::endLook(stage.isFlaggedEnd(bit), stage.isClearedStage(s));
        mark.setColor(look.mark);
        if (engine::TextLabel* label = mark.getSubText()) label->setColor(look.label);
        if (mark.mChild) mark.mChild->setActive(look.flag);
    }
}

}  // namespace tw
