#include "screens/ui_score_board.h"

#include "engine/base/log.h"
#include "stage/sequence_data.h"
#include "stage/stage_manager.h"
#include "ui/ui_manager_window.h"

#include <string>

namespace tw {
namespace {

constexpr int cShownStages = 20;  // the run's stages before the last

}  // namespace

void UIScoreBoard::showScoreBoard(TouchInput*, SequenceData& seq, StageManager& stages, bool goalView) {
    if (mOpen) return;
    std::string shown = goalView ? "goals" : "results:";
    if (!goalView) {
        for (int i = 1; i <= cShownStages; ++i) {
            const int stage = stages.getLastRoute(i);
            if (stage < 0 || stage == StageManager::cHomeStage) continue;
            shown += " " + std::to_string(stage);
        }
        shown += ", game score " + std::to_string(seq.getGameScore());
    }
    engine::Log::info("[UIScoreBoard] " + shown);
    mOpen = true;
    (void)startSequence(seq_Board(), "seq_Board");
}

engine::Sequence UIScoreBoard::seq_Board() {
    co_await engine::wait::until([] { return UIManagerWindow::isClosingInput(); });
    mOpen = false;
    engine::Log::info("[UIScoreBoard] closed");
}

}  // namespace tw
