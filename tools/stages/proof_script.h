#pragma once

#include <optional>
#include <string>
#include <vector>

namespace stages {

// One shot as a player makes it: taps that close what waits for one, a pull
// from the press point to (toX, toY) starting at `frame`, then the shoot
// button `delay` frames into the gauge.
struct Shot {
    std::vector<long> taps;
    long frame = 0;
    int toX = 0;
    int toY = 0;
    int delay = 0;
    std::string comment;
};

struct Proof {
    int stage = 0;
    int layout = 0;       // the generator's attempt that was kept; -1 for a stage made by hand
    unsigned seed = 0;
    std::vector<long> startTaps;  // the stage's tap to start, the hints before the first shot
    std::vector<Shot> shots;
};

// The pull that aims the ball at `yaw` degrees, as the ball reads a pull with
// the camera at its starting turn.
Shot aimedShot(long frame, float yaw, int delay);

// The last frame of a shot's events.
long shotEnd(const Shot& shot);

// The proof as an input script, with a header that says how to play it.
std::string writeProof(const Proof& proof, long goalFrame);
// Its events alone, and taps after them.
std::string writeEvents(const Proof& proof, const std::vector<long>& moreTaps = {});

// The layout and seed a proof's header names, so a stage can be made again.
std::optional<Proof> readProofHeader(const std::string& text);

}  // namespace stages
