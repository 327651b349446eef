#pragma once

#include <cstdint>

namespace engine {

// Rounding and float -> int conversions. A raw cast of an out-of-range float
// is undefined behaviour, so every conversion goes through one of these.

// "Rounded to the nearest whole number": halves go to the even neighbour,
// 2.5 -> 2, 3.5 -> 4, -2.5 -> -2. NaN and infinities pass through.
float roundHalfEven(float value);
// roundHalfEven, then saturatingToInt.
std::int32_t roundHalfEvenToInt(float value);

// Halves away from zero, 2.5 -> 3, -2.5 -> -3: what the formatter does.
float roundHalfAwayFromZero(float value);

// "Cut to int": toward zero, saturating outside the int32 range, NaN -> 0.
std::int32_t truncateToInt(float value);

// Toward zero, clamped to [INT32_MIN, INT32_MAX]; NaN -> 0.
std::int32_t saturatingToInt(double value);

// Toward zero, then the low 32 bits as two's complement: the same as a cast
// through int64 for every value int64 holds, used for seeds and ids. Beyond
// int64 the wrap is still taken modulo 2^32 of the exact whole value (so
// anything at or past 2^84 in magnitude gives 0); NaN and infinities give 0.
std::int32_t wrappingToInt(double value);

}  // namespace engine
