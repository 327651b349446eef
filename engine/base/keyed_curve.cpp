/*
 * Cleans and sorts the keys once, on construction, so that evaluate can find the two keys around a
 * time by binary search and blend them. The factories go through the same constructor, so their
 * keys may be given in either time order.
 */
#include "engine/base/keyed_curve.h"

#include "engine/base/log.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <utility>

namespace engine {
namespace {

bool isFinite(const CurveKey& key) {
    return std::isfinite(key.time) && std::isfinite(key.value) && std::isfinite(key.inTangent) &&
           std::isfinite(key.outTangent);
}

}  // namespace

KeyedCurve::KeyedCurve(std::vector<CurveKey> keys) : mKeys(std::move(keys)) {
    // Must come before the sort: a NaN time would break the ordering that stable_sort relies on.
    auto firstBad = std::stable_partition(mKeys.begin(), mKeys.end(), isFinite);
    if (firstBad != mKeys.end()) {
        Log::warning("[KeyedCurve] dropped " + std::to_string(std::distance(firstBad, mKeys.end())) +
                     " key(s) with a non-finite time, value or tangent");
        mKeys.erase(firstBad, mKeys.end());
    }
    std::stable_sort(mKeys.begin(), mKeys.end(),
                     [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
}

KeyedCurve KeyedCurve::easeInOut() { return KeyedCurve({{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}}); }

KeyedCurve KeyedCurve::linear(float time0, float value0, float time1, float value1) {
    // With equal times the curve becomes a jump: value0 before that time, value1 from it on.
    float slope = time1 != time0 ? (value1 - value0) / (time1 - time0) : 0.0f;
    return KeyedCurve({{time0, value0, slope, slope}, {time1, value1, slope, slope}});
}

float KeyedCurve::evaluate(float t) const {
    if (mKeys.empty()) return 0.0f;
    // Finds the first key later than t, so among keys sharing a time the last one starts the next
    // segment. A NaN t compares false throughout and ends up at the last key's value.
    auto after = std::upper_bound(mKeys.begin(), mKeys.end(), t,
                                  [](float time, const CurveKey& key) { return time < key.time; });
    if (after == mKeys.begin()) return mKeys.front().value;
    if (after == mKeys.end()) return mKeys.back().value;

    const CurveKey& k0 = *std::prev(after);
    const CurveKey& k1 = *after;
    // k1.time > t >= k0.time, so the interval is never zero.
    float interval = k1.time - k0.time;
    float s = (t - k0.time) / interval;
    float s2 = s * s;
    float s3 = s2 * s;
    float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    float h10 = s3 - 2.0f * s2 + s;
    float h01 = -2.0f * s3 + 3.0f * s2;
    float h11 = s3 - s2;
    // Tangents are per time unit but s runs from 0 to 1, so each is scaled by the interval. For
    // easeInOut at t = 0.25, h01 is 0.15625 and that is the result.
    return h00 * k0.value + h10 * (k0.outTangent * interval) + h01 * k1.value + h11 * (k1.inTangent * interval);
}

}  // namespace engine
