// tw_sounds RECIPES OUT: makes the sound banks from RECIPES/effects.txt (one
// effect a line, into the cue sheet "SE") and RECIPES/music.txt (tunes from
// note lists, each into its own sheet unless it names one), written into OUT.
#include "tools/sounds/bank_builder.h"
#include "tools/sounds/effect_recipe.h"
#include "tools/sounds/note_track.h"

#include <fstream>
#include <iostream>
#include <sstream>

namespace {

constexpr int cSampleRate = 48000;

std::string readText(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

int fail(const std::string& message) {
    std::cerr << "tw_sounds: " << message << '\n';
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return fail("usage: tw_sounds RECIPES_FOLDER OUT_FOLDER");
    const std::filesystem::path recipes = argv[1];
    sounds::BankBuilder banks(cSampleRate);

    std::istringstream effects(readText(recipes / "effects.txt"));
    std::string line, error;
    for (int number = 1; std::getline(effects, line); ++number) {
        if (line.find_first_not_of(" \t") == std::string::npos || line[line.find_first_not_of(" \t")] == '#') continue;
        auto recipe = sounds::parseEffect(line, error);
        if (!recipe) return fail("effects.txt line " + std::to_string(number) + ": " + error);
        banks.add("SE", recipe->name, "SE", false, sounds::renderEffect(*recipe, cSampleRate));
    }

    auto tracks = sounds::parseTracks(readText(recipes / "music.txt"), error);
    if (!tracks) return fail("music.txt " + error);
    for (const sounds::NoteTrack& track : *tracks)
        banks.add(track.sheet, track.cue, track.category, track.loops, sounds::renderTrack(track, cSampleRate));

    if (!banks.write(argv[2], error)) return fail(error);
    return 0;
}
