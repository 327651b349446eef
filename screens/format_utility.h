#pragma once

#include "engine/base/format.h"

#include <concepts>
#include <span>
#include <string>
#include <string_view>

namespace tw {

// The game's name for the engine's composite formatter ("{0}", "{1:00}",
// "D4", "#,0"; "{{" and "}}" for braces). A bad format logs one line and
// gives the format back unformatted.
class FormatUtility {
public:
    static std::string format(std::string_view fmt, std::span<const engine::FormatArg> args);

    template <typename... Args>
        requires(std::constructible_from<engine::FormatArg, const Args&> && ...)
    static std::string format(std::string_view fmt, const Args&... args) {
        return engine::format(fmt, args...);
    }
};

// Other screens know the formatter by these names.
using StringUtility = FormatUtility;
using WaitUtility = FormatUtility;

}  // namespace tw
