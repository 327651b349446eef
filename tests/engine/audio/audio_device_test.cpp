/*
 * Opens an AudioDevice on a kit under a chosen SDL driver: once with the dummy driver, to see its
 * thread take the game's commands, and once with an unknown name, to see the silent fallback. The
 * driver is chosen through the environment, so AudioDriver must exist before open().
 */
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_kit.h"
#include "engine/base/log.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

namespace engine {
namespace {

// Picks SDL's audio driver for one test, and puts the old choice back.
class AudioDriver {
public:
    explicit AudioDriver(const char* name) {
        // Copied into a string before setenv, which may invalidate the pointer from getenv.
        if (const char* before = std::getenv("SDL_AUDIODRIVER")) mBefore = before;
        ::setenv("SDL_AUDIODRIVER", name, 1);
    }
    ~AudioDriver() {
        if (mBefore.empty()) ::unsetenv("SDL_AUDIODRIVER");
        else ::setenv("SDL_AUDIODRIVER", mBefore.c_str(), 1);
    }

private:
    std::string mBefore;
};

// SDL's dummy driver runs a device thread that pulls like real hardware.
TEST(AudioDevice, ItsThreadPullsTheMixerAndTakesTheGamesCommands) {
    AudioDriver dummy("dummy");
    AudioKit kit;
    std::unique_ptr<AudioDevice> device = AudioDevice::open(kit);
    ASSERT_NE(device, nullptr);
    EXPECT_TRUE(kit.isMixing());
    kit.categories().setVolume("SE", 0.0f);
    const auto bound = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // Waits for three pulls and for the mixer to catch up with the posted commands; the deadline
    // turns a stalled thread into a failed check instead of a hang.
    while ((device->pulled() < 3 || kit.mixer().taken() < kit.mixer().posted()) &&
           std::chrono::steady_clock::now() < bound) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_GE(device->pulled(), 3);
    EXPECT_EQ(kit.mixer().taken(), kit.mixer().posted());
    device.reset();  // closed before the kit goes
}

TEST(AudioDevice, WithoutADeviceOneLineAndTheGamePlaysSilent) {
    AudioDriver none("no_such_driver");
    AudioKit kit;
    LogCapture log;
    EXPECT_EQ(AudioDevice::open(kit), nullptr);
    EXPECT_EQ(log.entries().size(), 1u);
    EXPECT_TRUE(log.contains("[AudioDevice] no audio device"));
    // The single line must be below warning level, since running without a device is allowed.
    EXPECT_EQ(log.count(LogLevel::Warning) + log.count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace engine
