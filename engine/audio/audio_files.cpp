/*
 * Picks the sound folder and reads whole files from it by plain name.
 */
#include "engine/audio/audio_files.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace engine {

std::filesystem::path AudioFiles::defaultRoot() {
    const char* fromEnv = std::getenv("TIDDLEWHIRL_SOUNDS");
    // A variable that is set but empty counts as unset, so the build's folder is used.
    if (fromEnv != nullptr && *fromEnv != '\0') return std::filesystem::path(fromEnv);
    return std::filesystem::path(TW_SOUND_DIR);
}

std::optional<std::vector<std::uint8_t>> AudioFiles::read(std::string_view name) const {
    if (name.empty() || name.find('/') != std::string_view::npos || name == "." || name == "..") return std::nullopt;
    std::ifstream in(mRoot / std::string(name), std::ios::binary);
    if (!in) return std::nullopt;
    // An empty file reads as an empty vector, not nullopt.
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace engine
