/*
 * Runs the game as a child process and turns the trace it prints into a TrialTrace. play() empties
 * the data folder, writes the input script, starts the game and passes each whole line to
 * readLine(), which fills the trace and says when to stop. The data folder and the script lie at
 * fixed places in the work folder, so two plays at once need work folders of their own.
 */
#include "tools/stages/trial_run.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace stages {
namespace {

// "ball: rest at (-13.47, 0.5, 14.26)" -> the position.
std::optional<Position> readVector(const std::string& line, std::size_t from) {
    Position p;
    // The leading space in the format skips any blanks before the bracket. Fewer than three
    // numbers give no position at all, not a partial one.
    if (std::sscanf(line.c_str() + from, " (%f, %f, %f)", &p.x, &p.y, &p.z) != 3) return std::nullopt;
    return p;
}

bool has(const std::string& line, const char* text) { return line.find(text) != std::string::npos; }

// Reads one trace line into the trace; false once nothing more is to be learnt.
bool readLine(const std::string& line, int wantedShots, TrialTrace& t) {
    // Each trace line is taken to begin with its frame number; strtol gives 0 for one that does
    // not.
    const long frame = std::strtol(line.c_str(), nullptr, 10);
    if (has(line, "[StageManager] tap to start")) t.tapToStart = frame;
    if (const auto at = line.find("[World] shuffle: the ball starts at spot "); at != std::string::npos) {
        int ball = 0, of = 0, star = 0;
        if (std::sscanf(line.c_str() + at, "[World] shuffle: the ball starts at spot %d of %d, the star at spot %d",
                        &ball, &of, &star) == 3) {
            t.shuffled = std::pair{ball, star};
        }
    }
    // Tested before the general state text, which an Idle line contains as well. A Charge line
    // lands in both otherStates and chargeFrames.
    if (has(line, " ball: state Idle")) {
        t.idleFrames.push_back(frame);
    } else if (has(line, " ball: state ")) {
        t.otherStates.push_back(frame);
        if (has(line, " ball: state Charge")) t.chargeFrames.push_back(frame);
    }
    if (has(line, "[UIManagerWindow] window opened")) t.windowsOpened.push_back(frame);
    if (has(line, "[UIManagerWindow] window closed")) t.windowsClosed.push_back(frame);
    if (has(line, "[UIManagerWindow] message")) t.messages.push_back(frame);
    if (const auto at = line.find(" ball: shot: "); at != std::string::npos) {
        TrialTrace::Shot shot;
        shot.frame = frame;
        if (const auto yaw = line.find("yaw "); yaw != std::string::npos) shot.yaw = std::strtof(line.c_str() + yaw + 4, nullptr);
        t.shots.push_back(shot);
    }
    // Everything below belongs to the latest shot, and back() needs one to exist. Toys, rests or
    // goals traced before the first shot are passed over.
    if (t.shots.empty()) return true;
    TrialTrace::Shot& last = t.shots.back();
    if (const auto at = line.find(" toy: "); at != std::string::npos) {
        const std::string rest = line.substr(at + 6);
        last.toys.push_back(rest.substr(0, rest.find(' ')));
    }
    if (has(line, " ball: miss at")) last.missed = true;
    if (const auto at = line.find(" ball: rest at"); at != std::string::npos) {
        last.rest = readVector(line, at + 14);
        last.restFrame = frame;
        // Counts shots begun: with wantedShots 2, the rest after the first shot reads on and the
        // one after the second ends the play.
        if (int(t.shots.size()) >= wantedShots) return false;
    }
    if (has(line, " ball: goal")) {
        t.goal = frame;
        return false;
    }
    return true;
}

}  // namespace

TrialRun::TrialRun(std::string game, std::string workFolder) : mGame(std::move(game)), mWork(std::move(workFolder)) {}

TrialTrace TrialRun::play(int stage, const std::string& script, long frames, int wantedShots) const {
    namespace fs = std::filesystem;
    const fs::path data = fs::path(mWork) / "data";
    const fs::path input = fs::path(mWork) / "input.txt";
    // Without this, progress saved by the previous play could change how this one runs.
    fs::remove_all(data);
    fs::create_directories(data);
    // The temporary stream closes at the end of this statement, so the script is fully on disk
    // before the game starts.
    std::ofstream(input, std::ios::binary) << script;
    const std::string command = "'" + mGame + "' --stage " + std::to_string(stage) + " --frames " +
                                std::to_string(frames) + " --input '" + input.string() + "' --data '" +
                                data.string() + "' 2>/dev/null";
    TrialTrace trace;
    FILE* pipe = popen(command.c_str(), "r");
    // The caller gets an empty trace, just as from a play that printed nothing of interest.
    if (!pipe) return trace;
    char buffer[1024];
    std::string line;
    bool reading = true;
    while (reading && std::fgets(buffer, sizeof buffer, pipe)) {
        line += buffer;
        // fgets returns at most 1023 characters, so a longer line comes in pieces, gathered here
        // until its newline arrives.
        if (line.empty() || line.back() != '\n') continue;
        reading = readLine(line, wantedShots, trace);
        line.clear();
    }
    // Closing early ends the play at its next line.
    pclose(pipe);
    return trace;
}

}  // namespace stages
