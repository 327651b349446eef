#pragma once

#include "engine/base/color.h"
#include "engine/base/enum_names.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

// Plain values turned into what the game needs: colours, numbers read from
// data text, digit counts, the persistent clock, enumeration name tables and
// the lines of packaged text tables.
namespace tw::GameUtility {

// Each channel / 255 as a float; values outside 0..255 are not clamped.
engine::Color getColor(int r, int g, int b, int a);
// 0xRRGGBB; bits 24..31 are ignored. alpha 0..255.
engine::Color hex2Color(int rgb, int alpha);

// Invariant rules, never the device locale; 0 for anything unreadable
// (engine/base/number_parse.h says exactly what reads).
std::int32_t parseInt(std::string_view text);
float parseFloat(std::string_view text);

// Decimal digits of n; 1 for 0 and for negatives.
int getDigitNum(int n);

// Seconds since 1970-01-01 00:00:00 of the local calendar, no time-zone
// correction: the clock that timers surviving a restart store and compare.
double getNowSeconds();

// A new table from each member's name (exact, case-sensitive) to its value.
template <class E>
std::map<std::string, E, std::less<>> getEnumTable() {
    std::map<std::string, E, std::less<>> table;
    for (E value : engine::enumValues<E>()) table.emplace(std::string(enumName(value)), value);
    return table;
}

// The lines of the text resource `name` without its two header lines, split
// at LF only: a CR stays at the end of its line, and a text that ends with LF
// ends with an empty line. A missing resource or one without its header
// lines is logged and gives no lines.
std::vector<std::string> loadTextLines(std::string_view name);

// Names some callers use for the helpers above.
inline engine::Color colorFromBytes(int r, int g, int b, int a) { return getColor(r, g, b, a); }
inline engine::Color colorFromHex(int rgb, int alpha) { return hex2Color(rgb, alpha); }
inline engine::Color colorFromRgb(int rgb, int alpha) { return hex2Color(rgb, alpha); }
inline int digitCount(int n) { return getDigitNum(n); }
template <class E>
std::map<std::string, E, std::less<>> mapEnumNames() {
    return getEnumTable<E>();
}
template <class E>
std::map<std::string, E, std::less<>> enumNameMap() {
    return getEnumTable<E>();
}

}  // namespace tw::GameUtility
