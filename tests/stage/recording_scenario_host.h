#pragma once

#include "stage/scenario_player.h"

#include <string>
#include <vector>

namespace tw::testing {

// Binds every callback slot of the scenario player and writes down each call
// as a short line ("emote 1 2", "talk 100", "ask 20: 10 11"). Talking and
// asking turn `talking` and `asking` on, which the busy checks read, until the
// test turns them off; the answer getter reads `answerNum`.
class RecordingScenarioHost {
public:
    std::vector<std::string> calls;
    bool talking = false;
    bool asking = false;
    int answerNum = 0;

    void bindAll() {
        ScenarioPlayer::setTalkCallbacks([this](int id) {
                                             record("talk " + std::to_string(id));
                                             talking = true;
                                         },
                                         [this] { return talking; });
        ScenarioPlayer::setAskCallbacks(
            [this](int question, std::span<const std::int32_t> choices) {
                std::string line = "ask " + std::to_string(question) + ":";
                for (std::int32_t choice : choices) line += " " + std::to_string(choice);
                record(line);
                asking = true;
            },
            [this] { return asking; }, [this] { return answerNum; });
        ScenarioPlayer::setActionCallbacks(
            [this](int a, int b) { record("emote " + std::to_string(a) + " " + std::to_string(b)); },
            [this](int n) { record("leave " + std::to_string(n)); },
            [this](int n) { record("effect " + std::to_string(n)); },
            [this](int a, int b) { record("hint " + std::to_string(a) + " " + std::to_string(b)); });
        ScenarioPlayer::setEndCallbacks([this] { record("finish"); }, [this] { record("close"); });
    }

    // Steps once and records a non-zero result as "-> r".
    int step() {
        const int result = ScenarioPlayer::step();
        if (result != 0) record("-> " + std::to_string(result));
        return result;
    }

private:
    void record(std::string line) { calls.push_back(std::move(line)); }
};

}  // namespace tw::testing
