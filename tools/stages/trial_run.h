#pragma once

#include <optional>
#include <string>
#include <vector>

namespace stages {

struct Position {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

// What one headless play of a stage showed, read from its trace.
struct TrialTrace {
    std::optional<long> tapToStart;  // frame the stage asked for a tap
    std::vector<long> idleFrames;    // frames the ball was ready for a shot
    std::vector<long> otherStates;   // frames it went into any other state
    std::vector<long> chargeFrames;  // frames its gauge started, after a tap or a pull
    std::vector<long> windowsOpened; // hints and talks that wait for a tap
    std::vector<long> windowsClosed;
    std::vector<long> messages;      // a window's text is shown
    struct Shot {
        long frame = 0;
        float yaw = 0.0f;
        std::vector<std::string> toys;  // toys that acted on the ball after it
        std::optional<Position> rest;
        long restFrame = 0;
        bool missed = false;
    };
    std::vector<Shot> shots;
    std::optional<long> goal;
    std::optional<std::pair<int, int>> shuffled;  // the spots of the ball and the star
};

// Plays `--stage N --input SCRIPT` with the game itself, on an empty data
// folder of its own, until the frame `frames`, the goal, or the rest after
// shot `wantedShots`.
class TrialRun {
public:
    TrialRun(std::string game, std::string workFolder);

    TrialTrace play(int stage, const std::string& script, long frames, int wantedShots) const;

private:
    std::string mGame;
    std::string mWork;
};

}  // namespace stages
