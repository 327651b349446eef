#include "engine/audio/mixer.h"
#include "engine/audio/spatial_sound.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace engine {
namespace {

using Kind = MixerCommand::Kind;

// One second of a sine at `hz`, a whole number of periods, so it loops clean.
std::vector<std::int16_t> sine(double hz, double amplitude = 0.5) {
    std::vector<std::int16_t> samples(Mixer::cSampleRate);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = std::int16_t(std::lround(amplitude * 32767.0 * std::sin(2.0 * M_PI * hz * double(i) / 48000.0)));
    return samples;
}

MixerCommand start(std::uint32_t id, const std::vector<std::int16_t>& samples, float pitch = 0.0f, float pan = 0.0f) {
    return {.kind = Kind::Start, .playback = id, .samples = samples.data(), .count = std::uint32_t(samples.size()),
            .loops = true, .pitch = pitch, .pan = pan};
}

std::vector<std::int16_t> render(Mixer& mixer, int frames) {
    std::vector<std::int16_t> out(std::size_t(frames) * 2);
    mixer.render(out);
    return out;
}

// Sum of squares of one channel (0 left, 1 right), in full-scale units.
double energy(const std::vector<std::int16_t>& stereo, int channel) {
    double sum = 0.0;
    for (std::size_t i = std::size_t(channel); i < stereo.size(); i += 2) sum += std::pow(stereo[i] / 32768.0, 2);
    return sum;
}

int risingCrossings(const std::vector<std::int16_t>& stereo) {
    int count = 0;
    for (std::size_t i = 2; i < stereo.size(); i += 2) count += stereo[i - 2] < 0 && stereo[i] >= 0;
    return count;
}

TEST(Mixer, PitchInCentsResamples) {
    const std::vector<std::int16_t> tone = sine(1000.0);
    struct Case {
        float cents;
        int crossingsPerSecond;
    } cases[] = {{0.0f, 1000}, {1200.0f, 2000}, {-1200.0f, 500}, {700.0f, 1498}};  // a fifth: 1000 * 2^(7/12)
    for (const Case& c : cases) {
        Mixer mixer;
        ASSERT_TRUE(mixer.post(start(1, tone, c.cents)));
        const int crossings = risingCrossings(render(mixer, Mixer::cSampleRate));
        EXPECT_NEAR(crossings, c.crossingsPerSecond, 2) << c.cents;
    }
}

TEST(Mixer, PanAndDistanceShareTheEnergyBetweenTheSides) {
    const std::vector<std::int16_t> tone = sine(500.0);
    const AudioListener listener;  // at the origin, right along +x
    const double full = [&] {
        Mixer mixer;
        EXPECT_TRUE(mixer.post(start(1, tone)));
        return energy(render(mixer, 4800), 0);
    }();
    const double at5m = std::pow(1.0 - 4.0 / 49.0, 2);  // full to 1 m, silent at 50 m
    struct Case {
        Vector3 at;
        double left;  // shares of a centred voice's energy on each side
        double right;
    } cases[] = {
        {{0, 0, 1}, 1.0, 1.0},         // ahead at the full-level distance
        {{0, 0, 5}, at5m, at5m},
        {{-1, 0, 0}, 2.0, 0.0},        // hard left: that side takes all the power
        {{1, 0, 0}, 0.0, 2.0},
        {{0, 0, 25.5f}, 0.25, 0.25},   // halfway to silence: half the level, a quarter of the energy
        {{0, 0, 60}, 0.0, 0.0},        // past the greatest distance
    };
    for (const Case& c : cases) {
        Mixer mixer;
        const SpatialHearing heard = hearAt(listener, c.at);
        MixerCommand placed = start(1, tone, 0.0f, heard.pan);
        placed.distanceGain = heard.gain;
        ASSERT_TRUE(mixer.post(placed));
        const std::vector<std::int16_t> out = render(mixer, 4800);
        EXPECT_NEAR(energy(out, 0) / full, c.left, 0.01) << c.at.x << ' ' << c.at.z;
        EXPECT_NEAR(energy(out, 1) / full, c.right, 0.01) << c.at.x << ' ' << c.at.z;
    }
}

TEST(Mixer, SixtyFourFullVoicesStayUnderTheCeiling) {
    std::vector<std::int16_t> square(4800);
    for (std::size_t i = 0; i < square.size(); ++i) square[i] = (i / 24) % 2 ? -32767 : 32767;
    Mixer mixer(64);
    for (std::uint32_t id = 1; id <= 64; ++id) ASSERT_TRUE(mixer.post(start(id, square, 0.0f, id % 2 ? -1.0f : 1.0f)));
    const std::vector<std::int16_t> out = render(mixer, Mixer::cSampleRate);
    EXPECT_EQ(mixer.activeVoices(), 64);
    int peak = 0;
    for (std::int16_t s : out) peak = std::max(peak, std::abs(int(s)));
    EXPECT_LE(peak, int(std::ceil(PeakLimiter::cCeiling * 32767.0f)));  // -0.3 dBFS
    EXPECT_GT(peak, 30000);  // held at the ceiling, not squashed far below it
}

TEST(Mixer, OneShotsEndLoopsGoRoundAndStopsFade) {
    const std::vector<std::int16_t> tone = sine(1000.0);
    const std::vector<std::int16_t> shortTone(tone.begin(), tone.begin() + 480);  // 10 ms
    Mixer mixer;
    MixerCommand once = start(1, shortTone);
    once.loops = false;
    ASSERT_TRUE(mixer.post(once));
    ASSERT_TRUE(mixer.post(start(2, tone)));
    (void)render(mixer, 960);
    EXPECT_EQ(mixer.activeVoices(), 1);  // the one-shot is over, the loop plays on

    ASSERT_TRUE(mixer.post({.kind = Kind::Stop, .playback = 2, .fadeSeconds = 0.005f}));
    const std::vector<std::int16_t> fading = render(mixer, 480);
    EXPECT_EQ(mixer.activeVoices(), 0);
    // The fade has no step bigger than the centred tone's own steepest.
    const int ownStep = int(std::lround(0.5 * M_SQRT1_2 * 2.0 * M_PI * 1000.0 / 48000.0 * 32767.0)) + 2;
    int largest = 0;
    for (std::size_t i = 2; i < fading.size(); i += 2) largest = std::max(largest, std::abs(fading[i] - fading[i - 2]));
    EXPECT_LE(largest, ownStep);
    EXPECT_EQ(energy(render(mixer, 480), 0), 0.0);
}

TEST(Mixer, CategoryVolumeSilencesOnlyItsOwnVoices) {
    const std::vector<std::int16_t> tone = sine(1000.0);
    Mixer mixer;
    MixerCommand music = start(1, tone);
    music.category = 0;
    MixerCommand effect = start(2, tone);
    effect.category = 1;
    effect.pan = 1.0f;  // the effect alone on the right, the music centred
    ASSERT_TRUE(mixer.post(music));
    ASSERT_TRUE(mixer.post(effect));
    ASSERT_TRUE(mixer.post({.kind = Kind::CategoryVolume, .category = 1, .volume = 0.0f}));
    (void)render(mixer, 256);  // the gain ramps down across one block
    const std::vector<std::int16_t> out = render(mixer, 4800);
    EXPECT_NEAR(energy(out, 1), energy(out, 0), energy(out, 0) * 0.01);
}

}  // namespace
}  // namespace engine
