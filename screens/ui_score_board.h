#pragma once

#include "engine/scene/component.h"
#include "engine/sequence/sequence.h"

namespace tw {

class SequenceData;
class StageManager;
class TouchInput;

// The score board on "ScoreBoard": the goals, or the results of the run
// that just ended with the stages it passed. It stays open until a touch
// begins or the back key goes down after the frame it opened on.
class UIScoreBoard : public engine::Component {
public:
    // goalView: the goals; otherwise the results.
    void showScoreBoard(TouchInput* input, SequenceData& seq, StageManager& stages, bool goalView);
    bool isBoardOpen() const { return mOpen; }

protected:
    // Its sequence stops with the object; nobody may wait on a board that cannot close.
    void onDisable() override { mOpen = false; }

private:
    engine::Sequence seq_Board();

    bool mOpen = false;
};

}  // namespace tw
