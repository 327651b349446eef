#pragma once

#include "engine/base/time.h"
#include "ui/ui_tween.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tw::testing {

// A tween that writes nothing and records what the base does to it: each
// apply with its time and progress, each play with the frame it came in.
class RecordingTween : public UITween {
public:
    struct Apply {
        float time;
        float progress;
    };
    struct Play {
        std::int64_t frame;
        bool reverse;
    };

    std::vector<Apply> applies;
    std::vector<Play> plays;

    void play(bool reverse) override {
        plays.push_back({engine::Time::frameCount(), reverse});
        UITween::play(reverse);
    }

    std::vector<float> appliedTimes() const {
        std::vector<float> times;
        for (const Apply& a : applies) times.push_back(a.time);
        return times;
    }

protected:
    void applyTween() override { applies.push_back({mTime, progress()}); }
};

}  // namespace tw::testing
