#pragma once

namespace engine {

// Holds stereo peaks at or below the ceiling: the gain drops at once to what
// the loudest sample needs and recovers over the release time, so many loud
// voices come out quieter instead of clipping.
class PeakLimiter {
public:
    static constexpr float cCeiling = 0.96605088f;  // -0.3 dBFS

    PeakLimiter(int sampleRate, float releaseSeconds = 0.1f);

    void process(float& left, float& right);
    float gain() const { return mGain; }

private:
    float mRelease;  // share of the way back to unity gain per sample
    float mGain = 1.0f;
};

}  // namespace engine
