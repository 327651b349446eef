/*
 * Finds shots that clear a stage by playing them in the game and reading the traces, one shot at a
 * time. solveStage first gets past the start tap and any shuffle, then tries yaws and gauge delays
 * from where the ball lies, keeps the best shot and goes on from its rest. settle runs before each
 * search to find the frame the ball takes a pull from and the taps needed until then. Each trial
 * replays the whole proof so far from the start, so a kept shot is never changed later.
 */
#include "tools/stages/shot_search.h"

#include "engine/base/format.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace stages {
namespace {

constexpr int cStamina = 5;          // fruit slots of a new save, one a shot
// Time for the ball to roll out; a shot that has neither rested nor reached the goal by then is
// dropped.
constexpr long cFramesAfterShot = 720;
constexpr long cReadyDelay = 20;     // frames between the ball's rest and the next press
constexpr std::array<int, 8> cDelays{16, 22, 28, 34, 40, 46, 52, 60};  // frames into the gauge
// Straight at the aim first, then wider to both sides, since the search stops at the first offset
// that gives a usable shot.
constexpr std::array<float, 7> cYawOffsets{0.0f, -3.0f, 3.0f, -7.0f, 7.0f, -12.0f, 12.0f};

float flatDistance(Position a, Position b) { return std::hypot(a.x - b.x, a.z - b.z); }

// With x as the first argument, yaw 0 points along +z and 90 along +x. From the origin to (-1, 1)
// in x and z the angle is -45, returned as 315.
float yawTo(Position from, Position to) {
    const float yaw = std::atan2(to.x - from.x, to.z - from.z) * 180.0f / std::numbers::pi_v<float>;
    return yaw < 0.0f ? yaw + 360.0f : yaw;
}

std::string events(const Proof& proof) { return writeEvents(proof); }

template <typename Frames>
std::optional<long> firstFrom(const Frames& frames, long from) {
    for (const long f : frames) {
        if (f >= from) return f;
    }
    return std::nullopt;
}

// Takes frames in rising order and counts one at `frame` itself; -1 means none so far.
long lastBefore(const std::vector<long>& frames, long frame) {
    long last = -1;
    for (const long f : frames) last = f <= frame ? f : last;
    return last;
}

// The ball's state at `frame` is Idle.
bool idleAt(const TrialTrace& t, long frame) {
    // Idle at 100 after another state at 90 is still idle at 120, but another state at 110 ends
    // it.
    const long idle = lastBefore(t.idleFrames, frame);
    return idle >= 0 && idle > lastBefore(t.otherStates, frame);
}

// Its gauge runs at `frame`: a pull starts over from there.
bool chargingAt(const TrialTrace& t, long frame) {
    // The charge must itself be the latest entry of otherStates, so any state that follows it ends
    // the charging.
    const long charge = lastBefore(t.chargeFrames, frame);
    return charge >= 0 && charge == lastBefore(t.otherStates, frame) && charge > lastBefore(t.idleFrames, frame);
}

// Taps away the windows that wait for a tap from `after` on (the tutorial's
// hints) and finds the frame the ball takes the next pull from; the taps go
// to `taps`.
std::optional<long> settle(const TrialRun& run, int stage, const Proof& proof, std::vector<long>& taps, long after) {
    constexpr int cMostTaps = 16;
    constexpr long cTapAfterText = 40;
    // Each round plays again with the taps found so far, since a tap can bring up the next message
    // or window.
    for (int i = 0; i <= cMostTaps; ++i) {
        const TrialTrace t = run.play(stage, writeEvents(proof, taps), after + 900, int(proof.shots.size()) + 1);
        std::optional<long> waiting;
        for (const long opened : t.windowsOpened) {
            // A window with no close at or after its opening is still up; the earliest such one is
            // dealt with first.
            if (!firstFrom(t.windowsClosed, opened)) {
                waiting = opened;
                break;
            }
        }
        // A hint that shows how to pull waits for the pull, not for a tap.
        if (waiting && chargingAt(t, std::max(after, *waiting))) return std::max(after, *waiting) + cReadyDelay;
        if (waiting) {
            // A talk of several messages takes a tap for each.
            const long text = firstFrom(t.messages, std::max(after, *waiting)).value_or(std::max(after, *waiting) + 80);
            taps.push_back(text + cTapAfterText);
            // Moves past the tap's own release, so the next round looks for a new message: text at
            // 200 is tapped at 240 and the search goes on from 244.
            after = taps.back() + 4;
            continue;
        }
        if (idleAt(t, after)) return after + cReadyDelay;
        if (const std::optional<long> idle = firstFrom(t.idleFrames, after)) return *idle + cReadyDelay;
        return std::nullopt;
    }
    return std::nullopt;
}

// Lower scores are better: a goal scores -1, below any distance, and other shots score how far
// from their aim they come to rest.
struct Outcome {
    Shot shot;
    TrialTrace trace;
    float score = std::numeric_limits<float>::max();
};

}  // namespace

std::optional<Solution> solveStage(const TrialRun& run, int stage, const SearchTarget& given,
                                   const std::function<void(const std::string&)>& log) {
    Proof proof;
    proof.stage = stage;
    // Played without input, to learn the frame from which the stage waits for its start tap.
    const TrialTrace opening = run.play(stage, "", 600, 1);
    if (opening.tapToStart) proof.startTaps.push_back(*opening.tapToStart + 10);
    // A shuffle stage places its ball and star once the stage starts.
    const TrialTrace started = run.play(stage, writeEvents(proof), proof.startTaps.empty() ? 200 : proof.startTaps.back() + 200, 1);
    SearchTarget target = given;
    if (started.shuffled && !target.shuffleSpots.empty()) {
        const auto [ballSpot, starSpot] = *started.shuffled;
        target.start = target.shuffleSpots.at(std::size_t(ballSpot));
        if (!target.starStays) target.star = target.shuffleSpots.at(std::size_t(starSpot));
        log(engine::format("shuffled: the ball at spot {0}, the star at spot {1}", ballSpot, starSpot));
    }
    const long tapped = proof.startTaps.empty() ? 1 : proof.startTaps.back() + 4;
    // settle adds to proof.startTaps directly and writes those taps itself, so it gets a proof
    // without them; otherwise the start tap would be written twice.
    const Proof bare{.stage = stage, .layout = 0, .seed = 0, .startTaps = {}, .shots = {}};
    const std::optional<long> firstReady = settle(run, stage, bare, proof.startTaps, tapped);
    if (!firstReady) {
        log("the ball is never ready");
        return std::nullopt;
    }
    long ready = *firstReady;
    std::vector<long> taps;
    Position ball = target.start;
    std::size_t toysMet = 0;
    std::vector<std::string> acted;

    for (int shotNumber = 1; shotNumber <= cStamina; ++shotNumber) {
        // Toys are aimed at until one has acted; after that, and in tutorials, the star is the
        // aim.
        const bool forToy = !target.tutorial && acted.empty() && toysMet < target.toys.size();
        if (forToy) {
            // The nearest toy not tried yet goes first.
            std::sort(target.toys.begin() + long(toysMet), target.toys.end(), [ball](Position a, Position b) {
                return flatDistance(ball, a) < flatDistance(ball, b);
            });
        }
        const Position aim = forToy ? target.toys[toysMet] : target.star;
        const float baseYaw = yawTo(ball, aim);
        const float distance = flatDistance(ball, target.star);
        std::optional<Outcome> best;
        std::optional<Outcome> approach;  // nearer the toy, when no shot makes it act yet
        for (const float offset : cYawOffsets) {
            for (const int delay : cDelays) {
                Proof trial = proof;
                trial.shots.push_back(aimedShot(ready, baseYaw + offset, delay));
                trial.shots.back().taps = taps;
                Outcome o{.shot = trial.shots.back(),
                          .trace = run.play(stage, events(trial), shotEnd(trial.shots.back()) + cFramesAfterShot,
                                            shotNumber)};
                // The game counted fewer shots than were sent, so this press did not become a
                // shot.
                if (int(o.trace.shots.size()) < shotNumber) continue;
                const TrialTrace::Shot& made = o.trace.shots.back();
                // A stage made by hand without toys clears without one.
                const bool toyActed = !made.toys.empty() || !acted.empty() || target.toys.empty();
                if (o.trace.goal) {
                    // Outside tutorials a goal on the first shot, or one before a toy has acted
                    // where the stage has toys, is turned down and the search goes on.
                    if ((shotNumber >= 2 && toyActed) || target.tutorial) {
                        o.score = -1.0f;
                        best = o;
                        break;
                    }
                    continue;
                }
                if (made.missed || !made.rest) continue;
                if (forToy && made.toys.empty()) {
                    o.score = flatDistance(*made.rest, aim);
                    // Must end at least half a unit nearer the toy: from 10 away, a rest at 9.4 is
                    // kept and one at 9.6 is not.
                    if (o.score < flatDistance(ball, aim) - 0.5f && (!approach || o.score < approach->score)) approach = o;
                    continue;
                }
                o.score = flatDistance(*made.rest, target.star);
                // A shot that made its toy act is let through even if it ends farther from the
                // star.
                if (!forToy && o.score > distance - 0.5f) continue;
                if (!best || o.score < best->score) best = o;
            }
            // The delays of one offset are compared with each other, but wider offsets are not
            // tried once one has worked.
            if (best) break;
        }
        const bool onlyNearer = !best && approach;
        if (onlyNearer) best = approach;
        if (!best && forToy) {
            // This toy is out of reach from here; the next may not be.
            ++toysMet;
            // Cancels the loop's own step, so passing over a toy costs no stamina. It cannot go on
            // forever, as toysMet grows each time.
            --shotNumber;
            continue;
        }
        if (!best) {
            log(engine::format("shot {0}: nothing gets nearer from ({1}, {2})", shotNumber, ball.x, ball.z));
            return std::nullopt;
        }
        const TrialTrace::Shot& made = best->trace.shots.back();
        for (const std::string& toy : made.toys) {
            if (acted.empty() || acted.back() != toy) acted.push_back(toy);
        }
        best->shot.comment = engine::format("shot {0}: yaw {1}, {2} frames into the gauge{3}", shotNumber, made.yaw,
                                            best->shot.delay, made.toys.empty() ? "" : ", through " + made.toys.front());
        proof.shots.push_back(best->shot);
        if (best->trace.goal) {
            log(engine::format("cleared in {0} shots", shotNumber));
            return Solution{.proof = proof, .goalFrame = *best->trace.goal, .toys = acted};
        }
        // After a shot that only came nearer, toysMet stays, so that toy can be aimed at again
        // from the new place.
        if (forToy && !onlyNearer) ++toysMet;
        ball = *made.rest;
        // The kept shot holds its own copy of the old taps; settle now fills the list for the next
        // one.
        taps.clear();
        const std::optional<long> next = settle(run, stage, proof, taps, made.restFrame);
        if (!next) {
            log(engine::format("shot {0}: the ball is not ready after it", shotNumber));
            return std::nullopt;
        }
        ready = *next;
        log(engine::format("shot {0}: rests {1} from the star", shotNumber, flatDistance(ball, target.star)));
    }
    log("the stamina runs out");
    return std::nullopt;
}

}  // namespace stages
