// Any text through the parsers, and parsed values back through the formatter:
// what the formatter writes must parse to the same value.
#include "engine/base/format.h"
#include "engine/base/number_parse.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const std::optional<std::int32_t> integer = engine::tryParseInt(text);
    if (engine::parseInt(text) != integer.value_or(0)) std::abort();
    if (integer) {
        if (engine::tryParseInt(engine::format("{0}", *integer)) != integer) std::abort();
        // Grouped digits read back as a float equal the int rounded to float.
        if (engine::tryParseFloat(engine::format("{0:#,0}", *integer)) != static_cast<float>(*integer)) std::abort();
    }

    const std::optional<float> real = engine::tryParseFloat(text);
    if (real && !std::isfinite(*real)) std::abort();
    if (real && engine::parseFloat(text) != *real) std::abort();

    const int status = engine::parseStatusCode(text);
    if (status < 0 || status > 999) std::abort();
    return 0;
}
