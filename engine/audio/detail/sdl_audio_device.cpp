/*
 * Connects the mixer to an SDL output device. open() starts the kit's mixing, then opens a device
 * whose callback thread has the mixer render straight into SDL's buffer. The kit's mixer is held
 * by reference and must outlive the device.
 */
#include "engine/audio/audio_device.h"

#include "engine/audio/audio_kit.h"
#include "engine/base/log.h"

#include <SDL.h>

#include <atomic>
#include <span>
#include <string>

namespace engine {
namespace {

class SdlAudioDevice : public AudioDevice {
public:
    SdlAudioDevice(Mixer& mixer) : mMixer(mixer) {}
    ~SdlAudioDevice() override {
        // Closed before the subsystem quits and before the members go, as the callback uses this
        // object until then.
        if (mDevice != 0) SDL_CloseAudioDevice(mDevice);
        // Counted by SDL: the window's video stays initialised.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool start(std::string& error) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            error = SDL_GetError();
            return false;
        }
        SDL_AudioSpec wanted{};
        wanted.freq = Mixer::cSampleRate;
        wanted.format = AUDIO_S16SYS;
        wanted.channels = 2;
        wanted.samples = 1024;  // about 21 ms a block
        wanted.callback = &SdlAudioDevice::feed;
        // The callback keeps this address, so the object must not move; open() holds it on the
        // heap.
        wanted.userdata = this;
        // No changes allowed: SDL converts to whatever the hardware takes.
        mDevice = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
        if (mDevice == 0) {
            error = SDL_GetError();
            return false;
        }
        // SDL opens devices paused; the callback starts running from here.
        SDL_PauseAudioDevice(mDevice, 0);
        return true;
    }

    long pulled() const override { return mPulled.load(std::memory_order_relaxed); }

private:
    // The device's thread.
    static void feed(void* self, Uint8* stream, int bytes) {
        auto* device = static_cast<SdlAudioDevice*>(self);
        // The size comes in bytes: 1024 stereo frames are 4096 bytes, or 2048 samples.
        device->mMixer.render(std::span<std::int16_t>(reinterpret_cast<std::int16_t*>(stream), std::size_t(bytes) / 2));
        // Relaxed is enough for a plain count that publishes no other data.
        device->mPulled.fetch_add(1, std::memory_order_relaxed);
    }

    Mixer& mMixer;
    SDL_AudioDeviceID mDevice = 0;
    std::atomic<long> mPulled{0};
};

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::open(AudioKit& kit) {
    kit.startMixing();
    auto device = std::make_unique<SdlAudioDevice>(kit.mixer());
    std::string error;
    // On failure the half-opened device is destroyed on return, and the caller gets null.
    if (!device->start(error)) {
        Log::info("[AudioDevice] no audio device (" + error + "); the game plays silent");
        return nullptr;
    }
    return device;
}

}  // namespace engine
