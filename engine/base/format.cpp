/*
 * Expands numbered items in a format string into text. The main loop copies literals, resolves
 * each item's index and parses its pattern, then hands both to formatArg, which picks the rule by
 * the argument's type. Whole numbers pass through wholeOf and laidOut, while floats without a
 * pattern go through significantDigitsText. Helpers report refusal as nullopt, and format turns it
 * into one logged error and the unchanged input.
 */
#include "engine/base/format.h"

#include "engine/base/log.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <system_error>

namespace engine {
namespace {

// minDigits counts digits without the sign and matters only for ZeroPadded; integersOnly makes
// formatReal refuse the pattern.
struct Pattern {
    enum class Style { Plain, ZeroPadded, Grouped };
    Style style = Style::Plain;
    std::size_t minDigits = 1;
    bool integersOnly = false;
};

// Widths stop at two digits so that a format string cannot ask for a
// gigabyte of zeros.
constexpr std::size_t cMaxWidth = 99;

std::optional<Pattern> parsePattern(std::string_view text) {
    using Style = Pattern::Style;
    // Must come before the zero-run test, which an empty text would also pass.
    if (text.empty()) return Pattern{};
    if (text == "#,0" || text == "N0" || text == "n0") return Pattern{Style::Grouped};
    if (text.find_first_not_of('0') == std::string_view::npos) {
        if (text.size() > cMaxWidth) return std::nullopt;
        return Pattern{Style::ZeroPadded, text.size()};
    }
    if (text.front() == 'D' || text.front() == 'd') {
        std::string_view width = text.substr(1);
        if (width.empty()) return Pattern{Style::ZeroPadded, 1, true};
        std::size_t digits = 0;  // unsigned, so "D-1" is refused
        auto [end, error] = std::from_chars(width.data(), width.data() + width.size(), digits);
        // The number must use up the whole text, so "D2x" is refused, and the length test also
        // refuses "D007".
        if (error != std::errc() || end != width.data() + width.size() || width.size() > 2) return std::nullopt;
        return Pattern{Style::ZeroPadded, digits, true};
    }
    return std::nullopt;
}

// A whole number as sign and magnitude digits, before padding or grouping.
struct Whole {
    bool negative;
    std::string digits;
};

Whole wholeOf(std::int64_t value) {
    // The magnitude of INT64_MIN only fits unsigned.
    const std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : std::uint64_t(value);
    // The largest 64-bit magnitude has 20 digits.
    char buffer[24];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude);
    return {value < 0, std::string(buffer, result.ptr)};
}

// `value` is finite; formatting rounds halves away from zero, which is what
// std::round does.
Whole wholeOf(double value) {
    const double rounded = std::round(value);
    char buffer[320];  // DBL_MAX has 309 digits
    auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(rounded), std::chars_format::fixed, 0);
    // Tests the rounded value, so -0.4 becomes -0 and prints without a sign.
    return {rounded < 0.0, std::string(buffer, result.ptr)};
}

std::string laidOut(const Whole& whole, const Pattern& pattern) {
    std::string out = whole.negative ? "-" : "";
    if (pattern.style == Pattern::Style::Grouped) {
        for (std::size_t i = 0; i < whole.digits.size(); ++i) {
            // A comma goes in wherever the digits still to come are a multiple of three: 1234567
            // gets one with 6 left and one with 3 left, giving 1,234,567.
            if (i > 0 && (whole.digits.size() - i) % 3 == 0) out += ',';
            out += whole.digits[i];
        }
        return out;
    }
    // The sign is already in `out`, so zeros land after it: -5 with "000" gives -005.
    if (whole.digits.size() < pattern.minDigits) out.append(pattern.minDigits - whole.digits.size(), '0');
    return out + whole.digits;
}

// At most `significant` digits of the exact binary value, the last one
// rounded half away from zero, without an exponent.
std::string significantDigitsText(double value, int significant) {
    if (value == 0.0) return "0";  // and -0
    // Scientific with enough precision to be exact for any double (at most
    // 767 significant digits), so the digit after the cut decides the
    // rounding on its own: 5 or more rounds up, ties included.
    char buffer[800];
    auto result =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, 780);
    const std::string_view text(buffer, result.ptr);
    const std::size_t e = text.find('e');
    int exponent = 0;
    // from_chars accepts a minus but not a plus, so a '+' is stepped over.
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+'), text.data() + text.size(), exponent);

    std::string digits;
    digits += text[0];
    digits.append(text.substr(2, significant - 1));  // skip the point
    // The point sits at index 1, which shifts later digits by one: with 7 significant digits the
    // kept ones end at index 7 and the first dropped one is at 8.
    if (text[significant + 1] >= '5') {
        // Carries the round-up leftwards, turning trailing nines into zeros until a smaller digit
        // can take the one.
        std::size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
        // Every kept digit was a nine. A leading 1 replaces one of the zeros and the exponent
        // grows: 9.99 at two digits goes from "99" to "10" with exponent 1, which prints as 10.
        if (i == 0) {
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++exponent;
        } else {
            ++digits[i - 1];
        }
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string out = value < 0.0 ? "-" : "";
    // Digits "25" with exponent -3 get two zeros after the point: 0.0025.
    if (exponent < 0) {
        out += "0.";
        out.append(std::size_t(-exponent - 1), '0');
        out += digits;
    } else if (std::size_t(exponent) + 1 >= digits.size()) {
        // Digits "12" with exponent 3 are filled up to four places: 1200.
        out += digits;
        out.append(std::size_t(exponent) + 1 - digits.size(), '0');
    } else {
        // Digits "1234" with exponent 1 split after the second: 12.34.
        out.append(digits, 0, std::size_t(exponent) + 1);
        out += '.';
        out.append(digits, std::size_t(exponent) + 1);
    }
    return out;
}

std::optional<std::string> formatReal(double value, int significant, const Pattern& pattern) {
    if (pattern.integersOnly) return std::nullopt;
    if (std::isnan(value)) return "NaN";
    // NaN and the infinities leave by here, since wholeOf needs a finite value.
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (pattern.style == Pattern::Style::Plain) return significantDigitsText(value, significant);
    return laidOut(wholeOf(value), pattern);
}

// nullopt when the pattern does not apply to the argument.
std::optional<std::string> formatArg(const FormatArg& arg, const Pattern& pattern) {
    struct Visitor {
        const Pattern& pattern;
        std::optional<std::string> operator()(std::monostate) const { return std::string(); }
        std::optional<std::string> operator()(std::int64_t v) const { return laidOut(wholeOf(v), pattern); }
        // Widening to double is exact and exposes the float's error: 0.1f becomes
        // 0.10000000149..., which seven digits cut back to 0.1.
        std::optional<std::string> operator()(float v) const { return formatReal(v, 7, pattern); }
        std::optional<std::string> operator()(double v) const { return formatReal(v, 15, pattern); }
        std::optional<std::string> operator()(bool v) const { return std::string(v ? "True" : "False"); }
        std::optional<std::string> operator()(std::string_view v) const { return std::string(v); }
    };
    return std::visit(Visitor{pattern}, arg.value());
}

// Whatever was expanded before the fault is discarded; `at` is a byte offset into the format
// string.
std::string failed(std::string_view fmt, std::string_view reason, std::size_t at) {
    Log::error("[Format] " + std::string(reason) + " at " + std::to_string(at) + " in \"" + std::string(fmt) + "\"");
    return std::string(fmt);
}

}  // namespace

std::string format(std::string_view fmt, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(fmt.size() + 8 * args.size());
    std::size_t i = 0;
    while (i < fmt.size()) {
        const char c = fmt[i];
        if (c == '}') {
            if (i + 1 < fmt.size() && fmt[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            return failed(fmt, "stray '}'", i);
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < fmt.size() && fmt[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }

        // Looking for either brace catches an item interrupted by another: in "{0 {1}" the second
        // '{' turns up first and the first item counts as unclosed.
        const std::size_t close = fmt.find_first_of("{}", i + 1);
        if (close == std::string_view::npos || fmt[close] == '{') return failed(fmt, "unclosed '{'", i);
        const std::string_view item = fmt.substr(i + 1, close - i - 1);
        const std::size_t colon = item.find(':');
        // Without a colon the length is npos, which takes the whole item.
        const std::string_view number = item.substr(0, colon);
        const std::string_view patternText = colon == std::string_view::npos ? "" : item.substr(colon + 1);

        std::size_t index = 0;
        auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), index);
        // The index is unsigned and must fill the text, so "{}", "{-1}", "{ 0}" and an overflowing
        // number all fail here.
        if (number.empty() || error != std::errc() || end != number.data() + number.size()) {
            return failed(fmt, "bad item number", i);
        }
        if (index >= args.size()) {
            return failed(fmt, "item " + std::to_string(index) + " with " + std::to_string(args.size()) + " argument(s)",
                          i);
        }
        const std::optional<Pattern> pattern = parsePattern(patternText);
        if (!pattern) return failed(fmt, "unknown pattern \"" + std::string(patternText) + "\"", i);
        std::optional<std::string> text = formatArg(args[index], *pattern);
        if (!text) return failed(fmt, "pattern \"" + std::string(patternText) + "\" does not apply to the argument", i);

        out += *text;
        // Continues after the item in `fmt`, so braces inside an argument's text are never
        // expanded.
        i = close + 1;
    }
    return out;
}

}  // namespace engine
