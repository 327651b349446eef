/*
 * Turns plain values and packaged text into colours, numbers and table rows. Number parsing and
 * the clock are passed straight to the engine, hex2Color unpacks its channels for getColor, and
 * loadTextLines loads, splits and trims a resource in that order.
 */
#include "core/game_utility_text.h"

#include "engine/base/local_clock.h"
#include "engine/base/log.h"
#include "engine/base/number_parse.h"
#include "engine/base/text_lines.h"
#include "engine/storage/text_resources.h"

#include <cstdint>

namespace tw::GameUtility {

engine::Color getColor(int r, int g, int b, int a) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
            static_cast<float>(a) / 255.0f};
}

engine::Color hex2Color(int rgb, int alpha) {
    // Unsigned bits make the shifts independent of the sign. 0xFF8000 unpacks to 255, 128 and 0.
    const auto bits = static_cast<std::uint32_t>(rgb);
    return getColor(static_cast<int>((bits >> 16) & 0xFFu), static_cast<int>((bits >> 8) & 0xFFu),
                    static_cast<int>(bits & 0xFFu), alpha);
}

std::int32_t parseInt(std::string_view text) { return engine::parseInt(text); }

float parseFloat(std::string_view text) { return engine::parseFloat(text); }

int getDigitNum(int n) {
    int digits = 1;
    // 345 is divided to 34 and then 3, so two steps give 3 digits; a negative n never enters the
    // loop.
    while (n >= 10) {
        n /= 10;
        ++digits;
    }
    return digits;
}

double getNowSeconds() { return engine::LocalClock::nowSeconds(); }

std::vector<std::string> loadTextLines(std::string_view name) {
    engine::Result<std::string> text = engine::TextResources::load(name);
    if (!text) return {};  // TextResources has logged why
    const std::string& whole = text.value();
    std::vector<std::string> lines = engine::splitLines(whole);
    // Tables count the piece after the last LF as a line of its own.
    if (whole.empty() || whole.back() == '\n') lines.emplace_back();
    if (lines.size() < 2) {
        engine::Log::warning("[GameUtility] loadTextLines: \"" + std::string(name) + "\" lacks its two header lines");
        return {};
    }
    // The size check guarantees the two elements erased here; exactly two lines leave an empty
    // list without a warning.
    lines.erase(lines.begin(), lines.begin() + 2);
    return lines;
}

}  // namespace tw::GameUtility
