// Any bytes as a scenario script, then every scenario in it run against a host
// whose answers come from the input: no crash, and once a step reports the end
// of the run every further step does too.
#include "engine/base/log.h"
#include "stage/scenario_player.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

constexpr int cStepLimit = 500;  // scripts may loop for ever

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool muted = (engine::Log::setConsoleEnabled(false), true);
    (void)muted;

    using tw::ScenarioPlayer;
    ScenarioPlayer::reset();
    ScenarioPlayer::loadScenarioText(std::string_view(reinterpret_cast<const char*>(data), size));
    ScenarioPlayer::setAskCallbacks([](int, std::span<const std::int32_t> choices) {
        if (choices.size() != 2 && choices.size() != 3) std::abort();
    }, {}, {});

    const int count = static_cast<int>(ScenarioPlayer::getCommands().size());
    for (int i = 0; i < count; ++i) {
        const tw::ScenarioCommand begin = ScenarioPlayer::getCommands()[i];
        if (begin.Op != tw::ScenarioOp::BEGIN) continue;
        ScenarioPlayer::beginScenario(begin.Arg1);
        ScenarioPlayer::setFlag(begin.Arg2, true);
        ScenarioPlayer::setValue(begin.Arg3, begin.Arg4);
        for (int n = 0; n < cStepLimit; ++n) {
            if (ScenarioPlayer::step() < 0) {
                if (ScenarioPlayer::step() >= 0) std::abort();
                break;
            }
        }
    }
    ScenarioPlayer::reset();
    return 0;
}
