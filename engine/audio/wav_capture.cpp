/*
 * Pulls the mix into one growing stereo buffer, then encodes it whole and stores it in the
 * target's folder.
 */
#include "engine/audio/wav_capture.h"

#include "engine/audio/mixer.h"
#include "engine/storage/file_store.h"

#include <cmath>
#include <span>

namespace engine {

WavCapture::WavCapture(Mixer& mixer, double frameSeconds) : mMixer(mixer), mFrameSeconds(frameSeconds) {
    mAudio.sampleRate = Mixer::cSampleRate;
}

void WavCapture::renderThrough(std::int64_t frameCount) {
    // Worked out from the total frame count, so rounding never accumulates. At 1/60 s, frame 1
    // ends at 800 sample pairs, 1600 values.
    const auto end = std::size_t(std::llround(double(frameCount) * mFrameSeconds * Mixer::cSampleRate)) * 2;
    // A frame already covered must not advance the mixer again.
    if (end <= mAudio.samples.size()) return;
    const std::size_t from = mAudio.samples.size();
    mAudio.samples.resize(end);
    mMixer.render(std::span<std::int16_t>(mAudio.samples).subspan(from));
}

bool WavCapture::write(const std::filesystem::path& file, std::string& error) const {
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    const std::vector<std::uint8_t> bytes = encodeWav(mAudio);
    const Status written = FileStore(folder).write(file.filename().string(), bytes);
    if (!written.ok()) error = written.error();
    return written.ok();
}

}  // namespace engine
