#pragma once

#include "engine/storage/result.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Text tables packaged with the game: "PipData" is
// <assets>/resources/PipData.txt. The text comes back whole and untouched;
// callers split at LF, and CRs stay in for them to deal with.
class TextResources {
public:
    static Result<std::string> load(std::string_view name);
    static std::filesystem::path pathOf(std::string_view name);
};

}  // namespace engine
