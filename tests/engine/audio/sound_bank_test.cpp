/*
 * Checks the two formats behind a sound bank, 16-bit PCM wave data and the text table of cues.
 * Each is written, read back and compared, then given broken input that must be refused. Readers
 * return an empty result on failure and put the reason in the error string, which the tests search
 * for a telling phrase.
 */
#include "engine/audio/sound_bank.h"
#include "engine/audio/wav_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

TEST(SoundBankFiles, AWaveComesBackAsItWasWritten) {
    const PcmAudio stereo{.channels = 2, .sampleRate = 48000, .samples = {0, -1, 32767, -32768, 12, 34}};
    std::vector<std::uint8_t> bytes = encodeWav(stereo);
    // A 44-byte header, then six samples of two bytes each.
    ASSERT_EQ(bytes.size(), 44u + 12u);
    std::string error;
    const auto back = decodeWav(bytes, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->channels, 2);
    EXPECT_EQ(back->sampleRate, 48000);
    EXPECT_EQ(back->samples, stereo.samples);
}

TEST(SoundBankFiles, ABrokenWaveIsRefusedWithItsReason) {
    const std::vector<std::uint8_t> good = encodeWav({.channels = 1, .sampleRate = 48000, .samples = {1, 2, 3}});
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* reason;
    };
    // The cut wave loses its last sample while its header still promises six bytes of data. The
    // last case keeps 36 bytes, 12 of RIFF header and 24 of format chunk, and so ends just before
    // the data chunk begins.
    std::vector<Case> cases = {
        {"empty", {}, "not a RIFF WAVE"},
        {"cut inside its data", std::vector<std::uint8_t>(good.begin(), good.end() - 2), "past the end"},
        {"8-bit", good, "not 16-bit PCM"},
        {"no data chunk", std::vector<std::uint8_t>(good.begin(), good.begin() + 36), "no data chunk"},
    };
    // Low byte of a little-endian 16-bit field, so this one write turns 16 into 8.
    cases[2].bytes[34] = 8;  // bits per sample
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(decodeWav(c.bytes, error)) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    }
}

TEST(SoundBankFiles, TheCueTableReadsWhatItWroteAndRefusesBadLines) {
    // The numbers are first sample and length. Blip ends at 100 + 20 = 120, exactly the bank's
    // size, which is still allowed; a length of 21 below is one too many.
    const std::vector<BankCue> cues = {{"Hum", "BGM", 0, 100, true}, {"Blip", "SE", 100, 20, false}};
    std::string error;
    EXPECT_EQ(parseCueTable(writeCueTable(cues), 120, error), cues) << error;

    for (const char* bad : {"Blip SE 100 21 once",      // past the bank's last sample
                            "Blip SE 0 20 twice",       // neither loop nor once
                            "Blip SE 0 20",             // a field short
                            "Blip SE 0 20 once extra",  // a field over
                            "Blip SE -1 20 once", "Blip SE 0 0 once"}) {
        EXPECT_FALSE(parseCueTable(std::string("# ok\n") + bad + "\n", 120, error)) << bad;
        EXPECT_NE(error.find("line 2"), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace engine
