/*
 * Turns a wanted yaw into a screen pull, and a proof into timed down, move and up lines under a
 * header of '#' lines. aimedShot fixes the touch points and frames, writeEvents spells them out in
 * the order of play, and writeProof puts the header on top. readProofHeader finds the layout line
 * by its exact wording, so that wording must change in both places.
 */
#include "tools/stages/proof_script.h"

#include "ball/rumblet_cam.h"
#include "ball/shot_math.h"
#include "engine/base/format.h"

#include <cmath>
#include <cstdio>
#include <numbers>

namespace stages {
namespace {

constexpr int cPressX = 540;
constexpr int cPressY = 1200;
constexpr float cPull = 400.0f;  // pixels
constexpr int cShootX = 793;     // the shoot button on a 1080 x 1920 screen
constexpr int cShootY = 388;
constexpr int cPullFrames = 12;  // press, two moves, release

float yawGap(float a, float b) {
    // The 540 and the 180 fold the difference into -180..180, so yaws across north compare
    // rightly: for 10 and 350, -340 + 540 is 200, less 180 is 20.
    const float d = std::fmod(a - b + 540.0f, 360.0f) - 180.0f;
    return std::abs(d);
}

}  // namespace

Shot aimedShot(long frame, float yaw, int delay) {
    // The ball turns a pull through a curve of its own; search the pull that lands on the yaw.
    float bestAngle = 0.0f;
    float bestGap = 360.0f;
    for (int tenth = 0; tenth < 3600; ++tenth) {
        const float angle = float(tenth) * 0.1f * std::numbers::pi_v<float> / 180.0f;
        const engine::Vector2 pull(std::cos(angle), std::sin(angle));
        const float gap = yawGap(tw::ShotMath::pullStyleYaw(pull, tw::RumbletCam::cDefaultRotateY), yaw);
        // The strict comparison keeps the first of equally good angles, so the same yaw gives the
        // same pull.
        if (gap < bestGap) {
            bestGap = gap;
            bestAngle = angle;
        }
    }
    // The ball reads the pull as press minus touch.
    return {.taps = {},
            .frame = frame,
            .toX = cPressX - int(std::lround(cPull * std::cos(bestAngle))),
            .toY = cPressY - int(std::lround(cPull * std::sin(bestAngle))),
            .delay = delay,
            .comment = {}};
}

// Must agree with the last "up" in writeEvents: a pull at frame 100 with delay 16 is released at
// 112, presses shoot at 128 and lets go at 129.
long shotEnd(const Shot& shot) { return shot.frame + cPullFrames + shot.delay + 1; }

std::string writeEvents(const Proof& proof, const std::vector<long>& moreTaps) {
    std::string text;
    auto tap = [&text](long frame) { text += engine::format("down {0} 0 540 960\nup {1} 0\n", frame, frame + 4); };
    for (const long frame : proof.startTaps) tap(frame);
    for (const Shot& s : proof.shots) {
        const int midX = (cPressX + s.toX) / 2;
        const int midY = (cPressY + s.toY) / 2;
        const long release = s.frame + cPullFrames;
        if (!s.comment.empty()) text += "# " + s.comment + "\n";
        // These taps come before the pull in the text, so their frames should lie before s.frame.
        for (const long frame : s.taps) tap(frame);
        text += engine::format("down {0} 0 {1} {2}\n", s.frame, cPressX, cPressY);
        text += engine::format("move {0} 0 {1} {2}\n", s.frame + 4, midX, midY);
        text += engine::format("move {0} 0 {1} {2}\n", s.frame + 8, s.toX, s.toY);
        text += engine::format("up {0} 0\n", release);
        text += engine::format("down {0} 0 {1} {2}\n", release + s.delay, cShootX, cShootY);
        text += engine::format("up {0} 0\n", release + s.delay + 1);
    }
    for (const long frame : moreTaps) tap(frame);
    return text;
}

std::string writeProof(const Proof& proof, long goalFrame) {
    const std::string name = engine::format("Stage{0:D4}", proof.stage);
    std::string text = engine::format("# {0} cleared in {1} shots, the goal at frame {2}:\n", name,
                                      int(proof.shots.size()), goalFrame);
    text += engine::format("#   tiddlewhirl --stage {0} --input assets/proofs/{1}.txt, on an empty data folder\n",
                           proof.stage, name);
    // A layout of -1 writes no layout line, and readProofHeader then finds nothing for that proof.
    if (proof.layout >= 0) {
        text += engine::format("# layout {0} of seed {1}\n", proof.layout, proof.seed);
    } else {
        text += "# made by hand\n";
    }
    return text + writeEvents(proof);
}

std::optional<Proof> readProofHeader(const std::string& text) {
    Proof proof;
    const auto at = text.find("# layout ");
    if (at == std::string::npos) return std::nullopt;
    // Both numbers must be read. The stage, taps and shots of the returned proof keep their
    // defaults.
    if (std::sscanf(text.c_str() + at, "# layout %d of seed %u", &proof.layout, &proof.seed) != 2) return std::nullopt;
    return proof;
}

}  // namespace stages
