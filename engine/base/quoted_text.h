#pragma once

#include <string>
#include <string_view>

namespace engine {

// A text between double quotes for a log or trace line, which must stay one
// line: a line break is written \n, a quote \", a backslash \\ and any other
// control character \u00XX. Other bytes (UTF-8 included) pass unchanged.
std::string quoted(std::string_view text);

}  // namespace engine
