#pragma once

#include "engine/audio/command_ring.h"
#include "engine/audio/mixer_command.h"
#include "engine/audio/peak_limiter.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <span>

namespace engine {

// Mixes the kit's playbacks into 48 kHz stereo. Everything is allocated when
// it is made: the voice pool, the command ring and the mixing buffer; render
// neither allocates nor locks, so it may run in an audio device's callback.
// The game thread only posts commands; render applies the ones waiting at its
// start, so a pulled block hears every command posted before it.
class Mixer {
public:
    static constexpr int cSampleRate = 48000;
    static constexpr int cCategories = 8;

    explicit Mixer(int voiceCount = 64, std::size_t commandCapacity = 4096);
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // Game thread. False when the ring is full and the command is dropped.
    bool post(const MixerCommand& command);
    // The number of commands render has taken so far; the kit frees a removed
    // bank's samples once every command up to its removal has been taken.
    std::uint64_t taken() const { return mTaken.load(std::memory_order_acquire); }
    std::uint64_t posted() const { return mPosted; }

    // Audio thread: interleaved left/right, out.size() / 2 frames.
    void render(std::span<std::int16_t> out);

    int voiceCount() const { return int(mVoices.size()); }
    // Audio thread (or the game thread when no device runs): voices sounding.
    int activeVoices() const;

private:
    struct Voice {
        std::uint32_t playback = 0;  // 0: free
        std::uint64_t order = 0;     // start order, for stealing the oldest
        const std::int16_t* samples = nullptr;
        std::uint32_t count = 0;
        bool loops = false;
        std::uint64_t position = 0;  // 32.32 fixed point, in samples
        std::uint64_t step = 0;      // 32.32 fixed point, samples per output frame
        int sampleRate = cSampleRate;
        int category = 0;
        float volume = 1.0f;
        float pan = 0.0f;
        float distanceGain = 1.0f;
        float left = 0.0f;  // gains reached at the end of the last block
        float right = 0.0f;
        float fade = 1.0f;
        float fadeStep = 0.0f;  // per frame, while stopping
        bool fresh = true;      // its first block starts at its gains, not from silence
    };

    void apply(const MixerCommand& command);
    Voice* find(std::uint32_t playback);
    Voice& claim();
    void setPitch(Voice& voice, float cents);
    void mixVoice(Voice& voice, float* mix, int frames);

    std::unique_ptr<Voice[]> mVoiceStore;
    std::span<Voice> mVoices;
    CommandRing<MixerCommand> mCommands;
    std::uint64_t mPosted = 0;
    std::atomic<std::uint64_t> mTaken{0};
    std::uint64_t mNextOrder = 1;
    std::array<float, cCategories> mCategoryVolume;
    PeakLimiter mLimiter{cSampleRate};
    static constexpr int cBlock = 256;  // frames; gain changes ramp across one block
    std::array<float, cBlock * 2> mMix{};
};

}  // namespace engine
