#pragma once

#include "engine/base/local_clock.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

struct RunOptions {
    std::string scene = "Title";
    std::int64_t frames = 300;
    bool framesGiven = false;  // without --frames a script plays to its end and a while past it
    std::optional<std::string> inputFile;
    std::int32_t seed = 0;
    std::optional<std::string> dataDir;
    std::optional<std::string> language;
    int screenWidth = 1080;
    int screenHeight = 1920;
    bool screenGiven = false;  // a window picks its own size unless told
    double frameTime = 1.0 / 60.0;  // seconds of real time per headless frame
    std::optional<std::string> character;  // a RumbletID member name to build into the scene
    std::optional<std::string> decor;      // a DecorID member name it wears
    std::vector<std::int64_t> captures;    // frames whose screen is written to the data folder
    std::optional<std::int32_t> stage;     // enter it through the stage map, as the title does
    std::optional<engine::LocalDateTime> clock;  // the local clock, held there for the run
    std::string gameServer = "serve";      // how the stand-in game server answers
    std::string contentServer = "serve";   // how it answers for the bundles
    std::string ads = "finished";          // how the ads client's videos end
    std::string store = "purchased";       // how the store stand-in answers purchases
    std::optional<std::string> audioOut;   // a WAV file for the whole run's mix
    bool traceSound = false;               // print the audio kit's calls as "sound:" lines
    bool window = false;                   // play live in a window until it is closed
    std::optional<std::string> recordFile; // where a window play writes its input script
    bool showHelp = false;
    bool showVersion = false;
    bool listCharacters = false;
};

struct ParsedCommandLine {
    RunOptions options;
    std::string error;  // empty when the command line is good
};

ParsedCommandLine parseCommandLine(const std::vector<std::string_view>& args);
std::string usageText();

}  // namespace app
