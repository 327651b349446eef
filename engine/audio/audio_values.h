#pragma once

#include <string_view>

namespace engine {

// Checks a volume or pitch handed to the kit; owner is the log tag,
// "[SoundPlayer]". A non-finite value is refused with a warning; a negative
// volume is raised to 0 (silence) with a warning.
bool acceptVolume(std::string_view owner, float& volume);
bool acceptPitch(std::string_view owner, float pitch);

}  // namespace engine
