#include "engine/audio/audio_kit.h"
#include "engine/audio/sound_source.h"
#include "engine/audio/wav_file.h"
#include "engine/base/log.h"
#include "tests/engine/storage/temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

namespace engine {
namespace {

// A bank of two constant cues a test can tell apart by level: "Hum" (music,
// looping, a quarter of full scale) and "Blip" (an effect, 10 ms at a half).
class KitMixing : public ::testing::Test {
protected:
    KitMixing() {
        std::vector<std::int16_t> samples(4800, 8192);
        samples.insert(samples.end(), 480, 16384);
        const std::vector<std::uint8_t> wave = encodeWav({.channels = 1, .sampleRate = 48000, .samples = samples});
        std::ofstream(folder.path() / "Bank.awb", std::ios::binary)
            .write(reinterpret_cast<const char*>(wave.data()), std::streamsize(wave.size()));
        folder.put("Bank.acb", writeCueTable({{"Hum", "BGM", 0, 4800, true}, {"Blip", "SE", 4800, 480, false}}));
        kit.setFiles(AudioFiles(folder.path()));
        kit.startMixing();
        kit.cueSheets().add("Bank", "Bank.acb", "Bank.awb");
    }

    // One channel's peak (0 left, 1 right) over the next `frames`.
    int peak(int frames, int channel = 0) {
        std::vector<std::int16_t> out(std::size_t(frames) * 2);
        kit.mixer().render(out);
        int loudest = 0;
        for (std::size_t i = std::size_t(channel); i < out.size(); i += 2)
            loudest = std::max(loudest, std::abs(int(out[i])));
        return loudest;
    }

    testing::TempFolder folder;
    AudioKit kit;
};

constexpr int cCentre = int(8192 * 0.70710678 + 0.5);  // the hum at the centre pan's -3 dB

TEST_F(KitMixing, PlaysStopsAndMutesThroughTheMixer) {
    SoundSource hum(kit, "Hum");
    SoundSource blip(kit, "Blip");
    EXPECT_EQ(peak(480), 0);
    (void)hum.play();
    EXPECT_NEAR(peak(480), cCentre, 1);
    (void)blip.play();
    EXPECT_NEAR(peak(480), 3 * cCentre, 2);  // the hum and the blip at twice its level
    EXPECT_NEAR(peak(480), cCentre, 1);       // the blip is over

    kit.categories().setVolume("BGM", 0.0f);
    (void)peak(256);  // the category fades out across one block
    EXPECT_EQ(peak(480), 0);
    kit.categories().setVolume("BGM", 1.0f);
    (void)peak(256);
    EXPECT_NEAR(peak(480), cCentre, 1);

    hum.stop();
    (void)peak(480);  // a short fade, then nothing
    EXPECT_EQ(peak(480), 0);
    EXPECT_EQ(kit.mixer().activeVoices(), 0);
}

TEST_F(KitMixing, APlacedPlaybackIsHeardFromWhereTheListenerStands) {
    SoundSource hum(kit, "Hum");
    Playback playing = hum.play();
    playing.place({3.0f, 0.0f, 0.0f});  // to the right, 2 m past the full-level distance
    (void)peak(256);                      // the pan glides across one block
    EXPECT_EQ(peak(480, 0), 0);
    EXPECT_NEAR(peak(480, 1), int(8192 * (1.0f - 2.0f / 49.0f) + 0.5f), 1);

    kit.setListener({.position = {6.0f, 0.0f, 0.0f}});  // the listener walks past it
    (void)peak(256);
    EXPECT_NEAR(peak(480, 0), int(8192 * (1.0f - 2.0f / 49.0f) + 0.5f), 1);
}

TEST_F(KitMixing, RemovingTheSheetSilencesItsCuesAndFreesTheBankOnceTheMixerHasHeard) {
    SoundSource hum(kit, "Hum");
    (void)hum.play();
    (void)peak(256);
    kit.cueSheets().remove("Bank");
    EXPECT_EQ(kit.bank("Bank"), nullptr);
    // Another add sweeps retired banks; this one must outlive the mixer's
    // next block, which the sanitizer build would catch reading freed samples.
    kit.cueSheets().add("Again", "Bank.acb", "Bank.awb");
    EXPECT_EQ(peak(256), 0);
    EXPECT_EQ(kit.mixer().taken(), kit.mixer().posted());
}

TEST_F(KitMixing, AFullPoolMakesRoomFromTheOldestOneShotAndTheMusicPlaysOn) {
    SoundSource hum(kit, "Hum");
    SoundSource blip(kit, "Blip");
    Playback music = hum.play();
    Playback oldestBlip = blip.play();
    for (int i = 2; i < AudioKit::cVoicePool; ++i) {
        (void)blip.play();
        (void)peak(480);  // over in the mixer, still playing in the kit's books
    }

    EXPECT_TRUE(blip.play().isPlaying());
    EXPECT_TRUE(music.isPlaying());
    EXPECT_FALSE(oldestBlip.isPlaying());
    EXPECT_NEAR(peak(480), 3 * cCentre, 2);  // the hum and the new blip
}

TEST_F(KitMixing, ASheetWithoutFilesIsLoggedAndPlaysSilent) {
    LogCapture log;
    kit.cueSheets().add("Gone", "Gone.acb", "Gone.awb", {"Quiet"});
    EXPECT_TRUE(log.contains("[AudioKit] cue sheet 'Gone' has no bank"));
    SoundSource quiet(kit, "Quiet", "Gone");
    EXPECT_TRUE(quiet.play().isPlaying());  // the game's books go on as ever
    EXPECT_EQ(peak(480), 0);
}

}  // namespace
}  // namespace engine
