/*
 * Passes a format and an already built span of arguments straight on to the engine's formatter.
 */
#include "screens/format_utility.h"

namespace tw {

std::string FormatUtility::format(std::string_view fmt, std::span<const engine::FormatArg> args) {
    return engine::format(fmt, args);
}

}  // namespace tw
