/*
 * Turns queued commands into limited 16-bit stereo. Commands enter through post and wait in the
 * ring until render applies them to the voice pool; render then mixes the busy voices block by
 * block into a float buffer and sends every frame through the limiter. A voice is free when its
 * playback is 0, and resetting it to a default Voice is how an immediate stop, a finished cue or a
 * completed fade gives it back. Voice state belongs to the thread that calls render.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr double cOne = 4294967296.0;  // 1.0 in 32.32 fixed point

}  // namespace

// Makes at least one voice even when asked for none, because claim() starts from the first slot.
Mixer::Mixer(int voiceCount, std::size_t commandCapacity)
    : mVoiceStore(std::make_unique<Voice[]>(std::size_t(std::max(voiceCount, 1)))),
      mVoices(mVoiceStore.get(), std::size_t(std::max(voiceCount, 1))),
      mCommands(commandCapacity) {
    mCategoryVolume.fill(1.0f);
}

// Counts only commands that entered the ring, so posted() and taken() number the same sequence and
// can be compared.
bool Mixer::post(const MixerCommand& command) {
    if (!mCommands.push(command)) return false;
    ++mPosted;
    return true;
}

int Mixer::activeVoices() const {
    return int(std::count_if(mVoices.begin(), mVoices.end(), [](const Voice& v) { return v.playback != 0; }));
}

Mixer::Voice* Mixer::find(std::uint32_t playback) {
    for (Voice& voice : mVoices)
        if (voice.playback == playback) return &voice;
    return nullptr;
}

// A free voice wins; with none left, the earliest started one is cut off for the new playback.
Mixer::Voice& Mixer::claim() {
    Voice* oldest = &mVoices[0];
    for (Voice& voice : mVoices) {
        if (voice.playback == 0) return voice;
        if (voice.order < oldest->order) oldest = &voice;
    }
    return *oldest;
}

void Mixer::setPitch(Voice& voice, float cents) {
    // At +1200 cents a 24000 Hz cue has a ratio of 2 * 24000 / 48000 = 1.0, stored as 2^32.
    const double ratio = std::exp2(double(std::clamp(cents, -4800.0f, 4800.0f)) / 1200.0) * voice.sampleRate /
                         double(cSampleRate);
    // Kept at 1 or more because mixVoice divides by the step.
    voice.step = std::max<std::uint64_t>(1, std::uint64_t(std::llround(ratio * cOne)));
}

void Mixer::apply(const MixerCommand& c) {
    if (c.kind == MixerCommand::Kind::CategoryVolume) {
        if (c.category >= 0 && c.category < cCategories) mCategoryVolume[std::size_t(c.category)] = c.volume;
        return;
    }
    if (c.kind == MixerCommand::Kind::Start) {
        if (c.samples == nullptr || c.count == 0 || c.playback == 0) return;
        Voice& voice = claim();
        // Replacing the whole voice also clears the position, fade and gains of its last playback.
        voice = Voice{.playback = c.playback, .order = mNextOrder++, .samples = c.samples, .count = c.count,
                      .loops = c.loops, .sampleRate = c.sampleRate,
                      .category = std::clamp(c.category, 0, cCategories - 1), .volume = c.volume, .pan = c.pan,
                      .distanceGain = c.distanceGain};
        // Must follow the assignment, since the step depends on the voice's sample rate.
        setPitch(voice, c.pitch);
        return;
    }
    Voice* voice = find(c.playback);
    if (!voice) return;
    switch (c.kind) {
    case MixerCommand::Kind::Stop:
        if (c.fadeSeconds <= 0.0f) {
            *voice = Voice{};
        } else {
            // A 0.5 s fade loses 1/24000 a frame; a second stop can quicken a running fade but not
            // slow it.
            voice->fadeStep = std::max(voice->fadeStep, 1.0f / (c.fadeSeconds * float(cSampleRate)));
        }
        break;
    case MixerCommand::Kind::Volume: voice->volume = c.volume; break;
    case MixerCommand::Kind::Pitch: setPitch(*voice, c.pitch); break;
    case MixerCommand::Kind::Place:
        voice->pan = c.pan;
        voice->distanceGain = c.distanceGain;
        break;
    default: break;
    }
}

void Mixer::mixVoice(Voice& voice, float* mix, int frames) {
    // Constant power: a centred voice is -3 dB on each side.
    const float gain = voice.volume * voice.distanceGain * mCategoryVolume[std::size_t(voice.category)];
    // Maps pan -1..1 to 0..pi/2; the centre, pi/4, gives 0.707 for both cosine and sine.
    const float angle = (std::clamp(voice.pan, -1.0f, 1.0f) + 1.0f) * 0.78539816f;
    const float targetLeft = gain * std::cos(angle);
    const float targetRight = gain * std::sin(angle);
    if (voice.fresh) {
        voice.left = targetLeft;
        voice.right = targetRight;
        voice.fresh = false;
    }
    // Locals, so the stores into the mix never force the voice to be re-read.
    const std::int16_t* const samples = voice.samples;
    const std::uint32_t count = voice.count;
    const bool loops = voice.loops;
    const std::uint64_t end = std::uint64_t(count) << 32;
    const std::uint64_t step = voice.step;
    const float fadeStep = voice.fadeStep;
    const float stepLeft = (targetLeft - voice.left) / float(frames);
    const float stepRight = (targetRight - voice.right) / float(frames);
    std::uint64_t position = voice.position;
    float left = voice.left;
    float right = voice.right;
    float fade = voice.fade;
    int frame = 0;
    // Adds one frame, interpolating between the samples either side of the position.
    auto put = [&](std::uint32_t at, float next) {
        const float frac = float(position & 0xFFFFFFFFu) * (1.0f / 4294967296.0f);
        const float s0 = float(samples[at]);
        const float sample = (s0 + (next - s0) * frac) * (fade * (1.0f / 32768.0f));
        left += stepLeft;
        right += stepRight;
        mix[frame * 2] += sample * left;
        mix[frame * 2 + 1] += sample * right;
        position += step;
    };
    // The common stretch, without a test a frame: no fade, and each frame's
    // next sample inside the cue.
    if (fadeStep == 0.0f && count > 1) {
        const std::uint64_t last = std::uint64_t(count - 1) << 32;
        // Counts the frames that surely start before the last sample. With 4 samples, position 0
        // and step 1.0 it gives 2, and the loop below takes the rest.
        const std::uint64_t room = position >= last ? 0 : (last - position - 1) / step;
        for (const int clear = int(std::min<std::uint64_t>(room, std::uint64_t(frames))); frame < clear; ++frame) {
            const std::uint32_t at = std::uint32_t(position >> 32);
            put(at, float(samples[at + 1]));
        }
    }
    // Handles what the quick loop leaves: fades, cue ends, loop wraps and one-sample cues.
    for (; frame < frames; ++frame) {
        if (position >= end) {
            if (!loops) {
                voice = Voice{};
                return;
            }
            // A remainder, as one step can pass a short loop more than once: position 26 in a loop
            // of 10 resumes at 6.
            position %= end;
        }
        const std::uint32_t at = std::uint32_t(position >> 32);
        // The last sample leads into the first when looping, and into silence otherwise.
        put(at, at + 1 < count ? float(samples[at + 1]) : loops ? float(samples[0]) : 0.0f);
        if (fadeStep > 0.0f) {
            fade -= fadeStep;
            if (fade <= 0.0f) {
                voice = Voice{};
                return;
            }
        }
    }
    voice.position = position;
    voice.fade = fade;
    // Stores the targets instead of the summed steps, so rounding does not build up across blocks.
    voice.left = targetLeft;
    voice.right = targetRight;
}

void Mixer::render(std::span<std::int16_t> out) {
    MixerCommand command;
    std::uint64_t taken = mTaken.load(std::memory_order_relaxed);
    while (mCommands.pop(command)) {
        apply(command);
        ++taken;
    }
    // Published once all waiting commands are applied, so a thread that reads this count through
    // taken() knows they have taken effect.
    mTaken.store(taken, std::memory_order_release);

    const int frames = int(out.size() / 2);
    for (int done = 0; done < frames; done += cBlock) {
        // The last block may be short: 600 frames run as 256, 256 and 88.
        const int block = std::min(cBlock, frames - done);
        std::fill(mMix.begin(), mMix.begin() + block * 2, 0.0f);
        for (Voice& voice : mVoices)
            if (voice.playback != 0) mixVoice(voice, mMix.data(), block);
        for (int frame = 0; frame < block; ++frame) {
            float left = mMix[std::size_t(frame * 2)];
            float right = mMix[std::size_t(frame * 2 + 1)];
            mLimiter.process(left, right);
            out[std::size_t((done + frame) * 2)] = std::int16_t(std::clamp(std::nearbyint(left * 32767.0f), -32768.0f, 32767.0f));
            out[std::size_t((done + frame) * 2 + 1)] =
                std::int16_t(std::clamp(std::nearbyint(right * 32767.0f), -32768.0f, 32767.0f));
        }
    }
}

}  // namespace engine
