/*
 * Reads the runner's arguments into RunOptions and writes the help text. The parser handles the
 * flags without a value itself, looks the others up in cFlags and hands each with its value to
 * applyFlag, which checks and stores it. Parsing stops at the first error, whose text marks the
 * result as bad, while options read before it stay set. Checks that involve two options wait until
 * all arguments are read. The help is built from the same table, so the two agree on the flag
 * names.
 */
#include "app/command_line.h"

#include "app/ads_script.h"
#include "app/store_script.h"
#include "app/game_server_stand_in.h"
#include "ball/decor_id.h"
#include "ball/rumblet_id.h"
#include "engine/base/format.h"
#include "engine/base/number_parse.h"
#include "engine/input/screen_size.h"
#include "engine/platform/app_info.h"

#include <algorithm>
#include <utility>

namespace app {
namespace {

// Flags that take a value, in the order --help lists them.
struct FlagSpec {
    std::string_view name;
    // A placeholder for the value, shown in the help and in the error for a missing value.
    std::string_view value;
    std::string_view help;
};

// A flag listed here also needs a branch in applyFlag. Without one it would be accepted and do
// nothing.
constexpr FlagSpec cFlags[] = {
    {"--scene", "NAME", "scene to load from assets/scenes/NAME.json (default Title)"},
    {"--frames", "N",
     "number of frames to run (default 300, or with --input 600 past its last event; a window play runs until it "
     "is closed)"},
    {"--input", "FILE", "input script: one event a line keyed by frame number"},
    {"--seed", "S", "seed of the shared random generator (default 0)"},
    {"--data", "DIR", "data folder for the save file and captures"},
    {"--screen", "WxH", "screen size in pixels (default 1080x1920; a window's fits the display)"},
    {"--record", "FILE", "where a window play writes its input (default play-DATE-TIME.txt in the data folder)"},
    {"--stage", "N", "load the stage map and enter stage N from the title, as a saved game continues"},
    {"--frame-time", "SECONDS", "length of one headless frame (default 1/60)"},
    {"--language", "CODE", "device language: ja, en, ko, zh, fr, es (default en)"},
    {"--character", "NAME", "build this character (Pip, Tora_White, ...) into the scene as the ball"},
    {"--decor", "NAME", "decoration the character wears (Hat_Crown, AngelWing, ...)"},
    {"--capture", "F", "write the screen at frame F as capture_FFFFF.png into the data folder (repeatable)"},
    {"--clock", "YYYY-MM-DDTHH:MM:SS", "hold the local clock at that date and time for the whole run"},
    {"--game-server", "MODE",
     "the stand-in game server: serve (default), update (a newer version is out), refused, error, silent, trickled, "
     "cut or garbage"},
    {"--content-server", "MODE",
     "the stand-in content server, for the bundles: serve (default), refused, error, silent, trickled, cut or "
     "garbage"},
    {"--ads", "MODE", "rewarded videos: finished (default), skipped, failed, error or none (never ready)"},
    {"--store", "MODE", "the store's answers to purchases: purchased (default), cancelled, failed or silent (none)"},
    {"--audio-out", "FILE.wav", "write the run's sound, mixed frame by frame, as 16-bit 48 kHz stereo PCM"},
    {"--trace", "KIND", "also print the lines kept out by default: sound (every call on the audio kit)"},
};

// "2040-01-02T03:04:05", each part a real date and time.
std::optional<engine::LocalDateTime> parseDateTime(std::string_view text) {
    // The exact length and the separators are checked first, so the fixed offsets below stay
    // inside the text.
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':') {
        return std::nullopt;
    }
    auto part = [text](std::size_t at, std::size_t length) -> int {
        const std::string_view digits = text.substr(at, length);
        // Every character must be a digit, so a part such as "-5" or " 5" is refused whatever the
        // number parser would take. The -1 then fails the range checks below.
        if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) return -1;
        return engine::tryParseInt(digits).value_or(-1);
    };
    engine::LocalDateTime t{.year = part(0, 4), .month = part(5, 2), .day = part(8, 2),
                            .hour = part(11, 2), .minute = part(14, 2), .second = part(17, 2)};
    // The month is checked before daysInMonth is asked about it. For example, 2040-02-30 fails
    // because February 2040 has 29 days, while 2040-02-29 passes.
    if (t.year < 1 || t.month < 1 || t.month > 12 || t.day < 1 || t.day > engine::daysInMonth(t.year, t.month) ||
        t.hour < 0 || t.hour > 23 || t.minute < 0 || t.minute > 59 || t.second < 0 || t.second > 59) {
        return std::nullopt;
    }
    return t;
}

// Stores one checked value, or fills the error and returns false with that option unchanged. A
// flag given twice keeps its last value, except --capture, which collects them.
bool applyFlag(std::string_view flag, std::string_view value, RunOptions& o, std::string& error) {
    // Returns false so that a branch can set the message and leave in one statement.
    auto bad = [&](std::string_view what) {
        error = engine::format("{0} expects {1}, got \"{2}\"", flag, what, value);
        return false;
    };
    if (flag == "--scene") {
        if (value.empty()) return bad("a scene name");
        o.scene = std::string(value);
    } else if (flag == "--frames") {
        auto n = engine::tryParseInt(value);
        if (!n || *n < 0) return bad("a frame count of 0 or more");
        o.frames = *n;
        // Records that the count was asked for, since a given 300 looks the same as the default.
        o.framesGiven = true;
    } else if (flag == "--input") {
        o.inputFile = std::string(value);
    } else if (flag == "--seed") {
        auto n = engine::tryParseInt(value);
        if (!n) return bad("a 32-bit integer");
        o.seed = *n;
    } else if (flag == "--data") {
        if (value.empty()) return bad("a folder");
        o.dataDir = std::string(value);
    } else if (flag == "--screen") {
        auto size = engine::parseScreenSize(value);
        if (!size) return bad("a size like 1080x1920");
        o.screenWidth = size->width;
        o.screenHeight = size->height;
        o.screenGiven = true;
    } else if (flag == "--record") {
        if (value.empty()) return bad("a file");
        o.recordFile = std::string(value);
    } else if (flag == "--language") {
        // The parsed language serves only as a check here, and the code itself is kept as text.
        // The character, decoration, server, ads and store branches work the same way.
        if (!engine::AppInfo::parseLanguage(value)) return bad("a language code such as ja or en");
        o.language = std::string(value);
    } else if (flag == "--character") {
        if (!engine::enumFromName<tw::RumbletID>(value)) return bad("a character name such as Pip or Tora_White");
        o.character = std::string(value);
    } else if (flag == "--decor") {
        if (!engine::enumFromName<tw::DecorID>(value)) return bad("a decoration name such as Hat_Crown");
        o.decor = std::string(value);
    } else if (flag == "--capture") {
        auto n = engine::tryParseInt(value);
        // The capture's file name has five digits for the frame, hence the upper limit. Whether
        // the run reaches the frame is checked after all arguments are read.
        if (!n || *n < 1 || *n > 99999) return bad("a frame number from 1 to 99999");
        o.captures.push_back(*n);
    } else if (flag == "--stage") {
        auto n = engine::tryParseInt(value);
        if (!n) return bad("a stage number");
        o.stage = *n;
    } else if (flag == "--clock") {
        auto t = parseDateTime(value);
        if (!t) return bad("a date and time like 2040-01-02T03:04:05");
        o.clock = *t;
    } else if (flag == "--game-server") {
        if (!GameServerStandIn::parseMode(value)) return bad("serve, update, refused, error, silent, trickled, cut or garbage");
        o.gameServer = std::string(value);
    } else if (flag == "--content-server") {
        const std::optional<GameServerFault> fault = GameServerStandIn::parseMode(value);
        // The content server shares the game server's modes except for the newer version, which is
        // refused here and left out of the message.
        if (!fault || *fault == GameServerFault::NewerVersion) {
            return bad("serve, refused, error, silent, trickled, cut or garbage");
        }
        o.contentServer = std::string(value);
    } else if (flag == "--ads") {
        if (!parseAdsMode(value)) return bad("finished, skipped, failed, error or none");
        o.ads = std::string(value);
    } else if (flag == "--store") {
        if (!parseStoreMode(value)) return bad("purchased, cancelled, failed or silent");
        o.store = std::string(value);
    } else if (flag == "--audio-out") {
        if (value.empty()) return bad("a file name");
        o.audioOut = std::string(value);
    } else if (flag == "--trace") {
        if (value != "sound") return bad("sound");
        o.traceSound = true;
    } else if (flag == "--frame-time") {
        auto t = engine::tryParseFloat(value);
        // Written as "not above 0" so that NaN is refused too, since every comparison with it is
        // false. Exactly 1 second is allowed.
        if (!t || !(*t > 0.0f) || *t > 1.0f) return bad("seconds between 0 and 1");
        o.frameTime = *t;
    }
    return true;
}

// The help in a column of its own; a flag too wide for its column keeps
// the whole of its line and puts the help below.
std::string helpLine(std::string flag, std::string_view help) {
    constexpr std::size_t cColumn = 24;
    // "  --seed S" has 10 characters and gets 14 spaces, while the --clock entry has 29 and puts
    // its help on the next line. A flag of exactly 24 also moves its help down, as no space would
    // be left between them.
    flag += flag.size() < cColumn ? std::string(cColumn - flag.size(), ' ') : "\n" + std::string(cColumn, ' ');
    return flag + std::string(help) + "\n";
}

}  // namespace

// The views must stay valid during the call. The values kept in the options are copies.
ParsedCommandLine parseCommandLine(const std::vector<std::string_view>& args) {
    ParsedCommandLine result;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        // Parsing goes on after a flag like this, so a bad argument later in the line still gives
        // an error.
        if (arg == "--help" || arg == "-h") {
            result.options.showHelp = true;
            continue;
        }
        if (arg == "--version") {
            result.options.showVersion = true;
            continue;
        }
        if (arg == "--window") {
            result.options.window = true;
            continue;
        }
        if (arg == "--list-characters") {
            result.options.listCharacters = true;
            continue;
        }
        const FlagSpec* spec = nullptr;
        for (const FlagSpec& f : cFlags) {
            if (f.name == arg) spec = &f;
        }
        if (!spec) {
            result.error = engine::format("unknown argument \"{0}\" (see --help)", arg);
            return result;
        }
        // A flag that comes last has no value to take, and this check keeps the read of the next
        // argument inside the list.
        if (i + 1 >= args.size()) {
            result.error = engine::format("{0} needs a value: {0} {1}", spec->name, spec->value);
            return result;
        }
        // Stepping i here uses up the value, so the loop does not read it as a flag. The next
        // argument is taken whatever it looks like: "--scene --window" asks for a scene named
        // "--window".
        if (!applyFlag(arg, args[++i], result.options, result.error)) return result;
    }
    // This waits for the end because --frames may follow --capture: "--capture 400 --frames 500"
    // is fine, though 400 is past the default of 300. A frame equal to the count is allowed.
    for (const std::int64_t frame : result.options.captures) {
        if (frame > result.options.frames) {
            result.error =
                engine::format("--capture {0} is past the run's last frame, {1}", frame, result.options.frames);
            return result;
        }
    }
    return result;
}

std::string usageText() {
    std::string text =
        "usage: tiddlewhirl [options]\n"
        "Plays a scene headless (or in a window with --window) and prints, frame by frame,\n"
        "what a player would notice.\n\n";
    for (const FlagSpec& f : cFlags) {
        text += helpLine(engine::format("  {0} {1}", f.name, f.value), f.help);
    }
    // These take no value and are handled by name in parseCommandLine, so they are not in cFlags.
    // A new one must be added in both places.
    for (auto [name, help] : {std::pair{"--window", "play in a window, live, until it is closed; the play is recorded"},
                              std::pair{"--list-characters", "list the characters and their bundles and exit"},
                              std::pair{"--version", "print the version and exit"},
                              std::pair{"--help", "print this text and exit"}}) {
        text += helpLine(engine::format("  {0}", name), help);
    }
    return text;
}

}  // namespace app
