#pragma once

#include <vector>

namespace engine {

// Tangents are slopes: value units per time unit.
struct CurveKey {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    friend bool operator==(const CurveKey&, const CurveKey&) = default;
};

// A float over time through keys: cubic Hermite between neighbours, held flat
// at the first and last key outside them. Plain value, loaded from scene data.
class KeyedCurve {
public:
    KeyedCurve() = default;
    // Keys are kept sorted by time (equal times keep their order); keys with
    // a non-finite number are dropped with a warning.
    explicit KeyedCurve(std::vector<CurveKey> keys);

    // 3t^2 - 2t^3 from (0, 0) to (1, 1): flat tangents at both ends.
    static KeyedCurve easeInOut();
    // A straight line between two keys; flat if both share a time.
    static KeyedCurve linear(float time0, float value0, float time1, float value1);

    const std::vector<CurveKey>& keys() const { return mKeys; }
    // Any t; 0 for a curve without keys.
    float evaluate(float t) const;

    friend bool operator==(const KeyedCurve&, const KeyedCurve&) = default;

private:
    std::vector<CurveKey> mKeys;
};

}  // namespace engine
