#pragma once

#include "app/command_line.h"
#include "engine/base/local_clock.h"
#include "engine/input/input_event.h"
#include "engine/input/screen_size.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace app {

// What a window play took in, and what a headless replay needs to take the same.
struct LiveRecord {
    engine::LocalDateTime clock;  // held for the whole play
    engine::ScreenSize screen;
    std::int64_t frames = 0;
    std::vector<engine::InputEvent> events;
};

// "play-20400102-030405.txt", after the held clock.
std::string defaultRecordName(const engine::LocalDateTime& clock);

// The input script of the play, its header comments naming seed, clock,
// screen and frames and the command that replays it.
std::string recordText(const RunOptions& options, const LiveRecord& record, const std::string& fileName);

// Writes it to --record FILE, else into the data folder, and says where on
// `err`; a failure is one line there and the run still ends well.
void writeLiveRecord(const RunOptions& options, const LiveRecord& record, std::ostream& err);

}  // namespace app
