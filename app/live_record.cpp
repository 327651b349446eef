/*
 * Turns a finished window play into an input script file that can be replayed headless.
 * writeLiveRecord picks the path, has recordText build the whole text in memory, then stores it in
 * one write. recordText puts the replay command and the run's seed, clock, screen and frame count
 * in the header lines, ahead of the recorded events.
 */
#include "app/live_record.h"

#include "engine/base/format.h"
#include "engine/input/input_script_writer.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/file_store.h"

#include <filesystem>

namespace app {
namespace {

// Whole seconds only, each part zero-padded: 2 January 2040, 3:04:05 gives "2040-01-02T03:04:05".
// Any subsecond part of the clock is dropped.
std::string clockText(const engine::LocalDateTime& t) {
    return engine::format("{0:0000}-{1:00}-{2:00}T{3:00}:{4:00}:{5:00}", t.year, t.month, t.day, t.hour, t.minute,
                          t.second);
}

}  // namespace

std::string defaultRecordName(const engine::LocalDateTime& t) {
    return engine::format("play-{0:0000}{1:00}{2:00}-{3:00}{4:00}{5:00}.txt", t.year, t.month, t.day, t.hour,
                          t.minute, t.second);
}

std::string recordText(const RunOptions& options, const LiveRecord& record, const std::string& fileName) {
    const std::string screen = engine::format("{0}x{1}", record.screen.width, record.screen.height);
    std::string replay = engine::format("tiddlewhirl --scene {0} --seed {1} --clock {2} --screen {3} --frames {4}",
                                        options.scene, options.seed, clockText(record.clock), screen, record.frames);
    if (options.stage) replay += engine::format(" --stage {0}", *options.stage);
    if (options.language) replay += " --language " + *options.language;
    // From here an option is written only where it differs from a default-constructed RunOptions,
    // so a plain play gets a short command and a changed default is followed without edits here.
    if (options.gameServer != RunOptions{}.gameServer) replay += " --game-server " + options.gameServer;
    if (options.ads != RunOptions{}.ads) replay += " --ads " + options.ads;
    if (options.store != RunOptions{}.store) replay += " --store " + options.store;
    if (options.frameTime != RunOptions{}.frameTime) replay += engine::format(" --frame-time {0}", options.frameTime);
    replay += " --input " + fileName;
    return engine::formatInputScript(
        {
            "Tiddlewhirl, played in the window. Replays headless with",
            "  " + replay,
            "with --data a copy of the data folder as the play found it.",
            "seed " + std::to_string(options.seed),
            "clock " + clockText(record.clock),
            "screen " + screen,
            "frames " + std::to_string(record.frames),
        },
        record.events);
}

void writeLiveRecord(const RunOptions& options, const LiveRecord& record, std::ostream& err) {
    // A relative --record path is resolved against the working directory. That gives the store
    // below a parent folder even for a bare file name, and the replay command a path that works
    // from elsewhere.
    const std::filesystem::path path = options.recordFile
                                           ? std::filesystem::absolute(*options.recordFile)
                                           : engine::DataFolder::current() / defaultRecordName(record.clock);
    const std::string text = recordText(options, record, path.string());
    engine::FileStore store(path.parent_path());
    const engine::Status written = store.write(
        path.filename().string(), {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    if (!written.ok()) {
        err << "window: the play could not be recorded: " << written.error() << '\n';
        return;
    }
    err << "window: play recorded in " << path.string() << '\n';
}

}  // namespace app
