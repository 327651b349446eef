// Any format text with arguments of every kind: no crash, no read past the
// input, and a text without braces comes back unchanged.
#include "engine/base/format.h"
#include "engine/base/log.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool muted = (engine::Log::setConsoleEnabled(false), true);
    (void)muted;

    // The first eight bytes, when there are that many, also give a double and
    // a float so every bit pattern reaches the number paths.
    double real = 0.0;
    float single = 0.0f;
    if (size >= sizeof real) {
        std::memcpy(&real, data, sizeof real);
        std::memcpy(&single, data, sizeof single);
    }
    const std::string_view fmt(reinterpret_cast<const char*>(data), size);
    const engine::FormatArg args[] = {
        real,
        single,
        std::numeric_limits<std::int64_t>::min(),
        std::int32_t{-5},
        std::numeric_limits<std::uint32_t>::max(),
        true,
        fmt.substr(0, 3),
        engine::FormatArg::null(),
    };
    const std::string out = engine::format(fmt, args);
    if (fmt.find_first_of("{}") == std::string_view::npos && out != fmt) std::abort();
    return 0;
}
