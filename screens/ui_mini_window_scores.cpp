// The stage-score and game-score panels of the mini window.
#include "screens/ui_mini_window.h"

#include "engine/base/log.h"
#include "engine/base/rounding.h"
#include "engine/base/time.h"
#include "engine/ui/text_label.h"
#include "screens/format_utility.h"
#include "screens/stage_score_lines.h"
#include "screens/ui_messages.h"
#include "stage/sequence_data.h"
#include "ui/ui_button_ex.h"

#include <algorithm>
#include <cmath>

namespace tw {
namespace {

// Counts a finished stage or a finished game up in the mini window, one sequence for each panel. A
// panel clears the old texts, sets the height, starts its sequence and lets that add label and
// value rows one at a time. The sequences take what they need from SequenceData before their first
// wait, so later changes to it do not reach the screen. Both then wait for a press, clear
// mIsActive as the close begins and hide the window half a second later.
constexpr float cCountUpTime = 0.2f;      // seconds a stage line takes to reach its total
constexpr float cCountUpHold = 0.4f;      // seconds a stage line lasts
constexpr float cGameCountUpTime = 1.2f;  // seconds
constexpr float cGameCountUpTick = 0.04f;
constexpr float cGameLineWait = 0.6f;
constexpr float cMemberLineWait = 1.2f;
constexpr float cGameScoresY = -90.0f;

// Fractions round up, so 1234.2 shows as "1,235".
std::string grouped(float value) {
    return FormatUtility::format("{0:#,0}", engine::saturatingToInt(std::ceil(value)));
}

}  // namespace

void UIMiniWindow::clearScoreTexts() {
    for (engine::TextLabel* label : {mBonusTerm.get(), mBonusTermValue.get(), mTotalScore.get(),
                                     mTotalScoreValue.get()}) {
        setLabel(label, "");
    }
}

// The two strings belong to the calling sequence and grow with each call; both labels are
// rewritten whole. One line break after each label and each value keeps the two columns in step.
void UIMiniWindow::addScoreLine(std::string& labels, std::string& values, const std::string& label,
                                const std::string& value) {
    labels += label + "\n";
    values += value + "\n";
    setLabel(mBonusTerm.get(), labels);
    setLabel(mBonusTermValue.get(), values);
    engine::Log::info("[UIMiniWindow] " + label + " " + value);
}

void UIMiniWindow::setStageScore(SequenceData* data) {
    if (!data || !prepareOpen()) return;
    clearScoreTexts();
    changeHeightMode(false);
    mScores->setActive(true);
    hideQuestion();
    mRunning = startSequence(seq_StageScore(data), "seq_StageScore");
}

void UIMiniWindow::setGameScore(SequenceData* data) {
    if (!data || !prepareOpen()) return;
    clearScoreTexts();
    changeHeightMode(true);
    // Has to follow changeHeightMode, which switches the line on.
    mLine->setActive(false);
    mScores->setActive(true);
    // Moved back to the origin at the end of seq_GameScore, or by prepareOpen if another opening
    // interrupts it.
    mScores->setPos({0.0f, cGameScoresY, 0.0f});
    hideQuestion();
    mRunning = startSequence(seq_GameScore(data), "seq_GameScore");
}

engine::Sequence UIMiniWindow::seq_StageScore(engine::Ref<SequenceData> data) {
    mIsActive = true;
    mMiniWindow->play(0, false);
    // The counts are read now: the stage was settled before the panel opened.
    const std::vector<StageScoreLine> lines = StageScoreLines::build(StageScoreLines::tallyOf(*data));
    co_await engine::wait::seconds(cPanelWait);

    setLabel(mTotalScore.get(), UIMessages::getText(StageScoreLines::cTotalLabel));
    setLabel(mTotalScoreValue.get(), "0");
    std::string labels;
    std::string values;
    // Carries the total from line to line, so each count starts where the one before ended. With
    // no lines it stays 0, and the panel shows that as its total.
    float score = 0.0f;
    for (const StageScoreLine& line : lines) {
        addScoreLine(labels, values, UIMessages::getText(line.labelId), line.value);
        co_await seq_CountUpScore(score, line.scoreAfter);
        score = line.scoreAfter;
    }

    mTotalScoreValueE->setActive(true);
    mTotalScoreValueE->setText(grouped(score));
    engine::Log::info("[UIMiniWindow] stage total " + grouped(score));
    playSE(SoundEffect::Cashing);
    for (;;) {
        const UIButtonEX* replay = mReplayButton.get();
        if ((replay && replay->isPressed()) || isPressedOrBack()) break;
        co_await engine::wait::frame();
    }
    playSE(SoundEffect::Charged);
    // The button is tested again, as the wait above may have lasted many frames.
    if (UIButtonEX* replay = mReplayButton.get()) replay->setActive(false);
    mMiniWindow->play(1, false);
    // Callers may go on from here; the total stays visible until the half second of closing is
    // over.
    mIsActive = false;
    mIsClosing = true;
    co_await engine::wait::seconds(cPanelWait);
    mTotalScoreValueE->setActive(false);
    mIsClosing = false;
    mMiniWindow->setActive(false);
}

// Counts for 0.2 seconds and then holds the total until 0.4. From 1000 to 3000, 0.1 seconds in, t
// is 0.5 and the label shows 2,000. A held touch ends the loop early, or keeps it from starting.
engine::Sequence UIMiniWindow::seq_CountUpScore(float from, float to) {
    playSE(SoundEffect::Select);
    const float start = engine::Time::time();
    while (!isPressing()) {
        const float elapsed = engine::Time::time() - start;
        const float t = std::clamp(elapsed / cCountUpTime, 0.0f, 1.0f);
        setLabel(mTotalScoreValue.get(), grouped(from + (to - from) * t));
        if (elapsed >= cCountUpHold) break;
        co_await engine::wait::frame();
    }
    // Writes the exact total however the loop ended, since a touch may have cut it off at any
    // value in between.
    setLabel(mTotalScoreValue.get(), grouped(to));
}

engine::Sequence UIMiniWindow::seq_GameScore(engine::Ref<SequenceData> data) {
    mIsActive = true;
    mMiniWindow->play(0, false);
    // Read now: the game was settled before the panel opened.
    const float stageBonus = 1.0f + 0.01f * static_cast<float>(data->getTotalStageBonus());
    const float memberBonus = 1.0f + 0.01f * static_cast<float>(data->calcTotalMemberLevel());
    const struct {
        std::int32_t label;
        std::string value;
        float wait;
    } gameLines[] = {
        {21, FormatUtility::format("{0}", data->getTotalScore()), cGameLineWait},
        {22, FormatUtility::format("x{0}", stageBonus), cGameLineWait},
        {23, FormatUtility::format("x{0}", memberBonus), cMemberLineWait},
    };
    // Copied before the first wait together with the row values, so the score, its rows and the
    // high-score mark belong to the same moment.
    const std::int32_t score = data->getGameScore();
    const bool highScore = data->isLastHighScore();
    co_await engine::wait::seconds(cPanelWait);

    std::string labels;
    std::string values;
    for (const auto& line : gameLines) {
        addScoreLine(labels, values, UIMessages::getText(line.label), line.value);
        playSE(SoundEffect::Select);
        co_await engine::wait::seconds(line.wait);
    }

    mGameScore->play(0, false);
    co_await seq_CountUpGameScore(score);
    if (highScore) mIsHighScore->setActive(true);
    engine::Log::info("[UIMiniWindow] game score " + FormatUtility::format("{0:#,0}", score) +
                      (highScore ? ", a new high score" : ""));
    playSE(SoundEffect::Star);
    // Tested anew each frame; a touch that began earlier and is still held does not count as a
    // press with a ball in play.
    co_await engine::wait::until([this] { return isPressedOrBack(); });

    mIsHighScore->setActive(false);
    playSE(SoundEffect::Charged);
    mMiniWindow->play(1, false);
    // The rows go at once, before the closing animation has finished, and the scores return to the
    // place the stage panel expects.
    clearScoreTexts();
    mScores->setPos({0.0f, 0.0f, 0.0f});
    mIsActive = false;
    mIsClosing = true;
    co_await engine::wait::seconds(cPanelWait);
    mIsClosing = false;
    mMiniWindow->setActive(false);
}

engine::Sequence UIMiniWindow::seq_CountUpGameScore(std::int32_t score) {
    const auto show = [this](std::int32_t value) {
        setLabel(mScorenum.get(), FormatUtility::format("{0:#,0}", value));
    };
    // Nothing to count, so a zero score appears without the ticking sound and the 1.2 seconds.
    if (score == 0) {
        show(0);
        co_return;
    }
    const float start = engine::Time::time();
    for (;;) {
        const float elapsed = engine::Time::time() - start;
        const float t = std::clamp(elapsed / cGameCountUpTime, 0.0f, 1.0f);
        // With a score of 5000, 0.6 seconds in, t is 0.5 and 2,500 shows. Each step plays a sound
        // and then waits 0.04 seconds, so the sound follows the steps and not the frames.
        show(engine::saturatingToInt(std::ceil(static_cast<float>(score) * t)));
        if (elapsed > cGameCountUpTime) break;
        playSE(SoundEffect::Release);
        co_await engine::wait::seconds(cGameCountUpTick);
    }
    // The count runs in float, which holds whole numbers exactly up to 16,777,216; writing the
    // integer itself makes the last value right for larger scores too.
    show(score);
}

}  // namespace tw
