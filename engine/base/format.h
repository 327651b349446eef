#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// One argument of format(). Text is held as a view: whatever it points at
// must outlive the format call (always true for arguments passed inline).
class FormatArg {
public:
    // Integers of every width share int64; the two float widths differ in how
    // many significant digits they print.
    using Value = std::variant<std::monostate, std::int64_t, float, double, bool, std::string_view>;

    FormatArg(std::int32_t value) : mValue(std::int64_t{value}) {}
    FormatArg(std::int64_t value) : mValue(value) {}
    FormatArg(std::uint32_t value) : mValue(std::int64_t{value}) {}
    FormatArg(float value) : mValue(value) {}
    FormatArg(double value) : mValue(value) {}
    FormatArg(bool value) : mValue(value) {}
    FormatArg(std::string_view text) : mValue(text) {}
    FormatArg(const std::string& text) : mValue(std::string_view(text)) {}
    FormatArg(const char* text) {
        if (text) mValue = std::string_view(text);
    }
    FormatArg(std::nullptr_t) {}
    // A char would otherwise print as its code number.
    FormatArg(char) = delete;

    // Formats as the empty text.
    static FormatArg null() { return FormatArg(nullptr); }

    const Value& value() const { return mValue; }

private:
    Value mValue;
};

// Composite format with a fixed culture ("," groups, "." decimals).
//   "{n}" or "{n:pattern}" is argument n; "{{" and "}}" are literal braces.
//   Patterns: none; "00", "0000" (any run of zeros: that many digits at least,
//   zero-padded after the sign; floats are first rounded half away from
//   zero); "D2", "D4" (the same for integers only; "D" alone is "D1");
//   "#,0" or "N0" (whole number in groups of three, floats rounded half away
//   from zero). The letters may be lower case.
//   With no pattern a float prints at most 7 significant digits and a double 15,
//   halves away from zero, trailing zeros stripped, never an exponent; -0
//   prints "0"; NaN, "Infinity" and "-Infinity" whatever the pattern.
//   bool is "True"/"False"; text, bool and null ignore the pattern.
// A bad format (an item number with no argument, a stray brace, an unknown
// pattern, "D" on a float) logs one "[Format]" line and returns `fmt` as it is.
std::string format(std::string_view fmt, std::span<const FormatArg> args);

template <typename... Args>
    requires(std::constructible_from<FormatArg, const Args&> && ...)
std::string format(std::string_view fmt, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> items{FormatArg(args)...};
    return format(fmt, std::span<const FormatArg>(items));
}

}  // namespace engine
