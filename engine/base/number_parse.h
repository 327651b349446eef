#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// Invariant number parsing for data and network text: never the device
// locale. Silent on failure; the caller knows which file or field it was
// reading and logs that.

// Surrounding white space, one optional sign, decimal digits only, in the
// int32 range. Anything else is nullopt.
std::optional<std::int32_t> tryParseInt(std::string_view text);
// tryParseInt, 0 on failure.
std::int32_t parseInt(std::string_view text);

// Surrounding white space, one optional sign, digits with "." as the decimal
// point, "," as a group separator anywhere in the integer part after its
// first digit ("1,000.5", "12,34"), an optional e/E exponent. No "inf" or
// "nan" words, no hex. A value outside the float range is a failure: too
// large, and also too small to be told from zero ("1e-50").
std::optional<float> tryParseFloat(std::string_view text);
// tryParseFloat, 0 on failure.
float parseFloat(std::string_view text);

// The status code of an HTTP status line: the first run of three or more
// digits, of which the first three count ("HTTP/1.1 200 OK" -> 200; a longer
// run such as "2000" also gives 200). No such run gives 0.
int parseStatusCode(std::string_view statusLine);

}  // namespace engine
