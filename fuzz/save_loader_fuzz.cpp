// Feeds the save-data manager's byte loader. Each input is tried twice: as a
// whole image, and as edits of a valid played image, since random bytes
// alone seldom reach past the 20 KB of stage flags. Whatever parses fully
// must re-encode to an image that loads and re-encodes to itself.
#include "engine/base/log.h"
#include "stage/save_checksum.h"
#include "stage/save_data_manager.h"
#include "tests/stage/score_data_samples.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

void check(bool condition) {
    if (!condition) __builtin_trap();
}

const Bytes& playedImage() {
    static const Bytes image = [] {
        Bytes stamped = tw::SaveImage::write(tw::samples::distinctScoreData());
        tw::SaveChecksum::stamp(stamped);
        return stamped;
    }();
    return image;
}

// Byte 0 bit 0 asks for a cut at (bytes 1-2) / 65536 of the length; then
// triples of (offset low, offset high, value) overwrite single bytes.
Bytes edited(std::span<const std::uint8_t> edits) {
    Bytes image = playedImage();
    if (edits.size() >= 3 && (edits[0] & 1)) {
        image.resize(image.size() * std::size_t(edits[1] | (edits[2] << 8)) / 65536);
    }
    for (std::size_t i = 3; i + 2 < edits.size(); i += 3) {
        if (image.empty()) break;
        image[std::size_t(edits[i] | (edits[i + 1] << 8)) % image.size()] = edits[i + 2];
    }
    return image;
}

void tryLoad(std::span<const std::uint8_t> bytes) {
    tw::SaveDataManager::reset();
    const bool loaded = tw::SaveDataManager::Load(true, bytes);
    tw::ScoreData parsed;
    std::size_t length = 0;
    tw::ImageCheck found = tw::SaveImage::read(bytes, parsed, &length);
    if (found == tw::ImageCheck::Passed && !tw::SaveChecksum::matches(bytes.first(length))) {
        found = tw::ImageCheck::BadChecksum;
    }
    check(loaded == (found == tw::ImageCheck::Passed));
    check(loaded || tw::SaveDataManager::mScoreData.mVersion == 0);
    if (found != tw::ImageCheck::Passed && found != tw::ImageCheck::BadHash && found != tw::ImageCheck::BadChecksum) {
        return;
    }

    const Bytes canonical = tw::SaveImage::write(parsed);
    tw::ScoreData again;
    check(tw::SaveImage::read(canonical, again) == tw::ImageCheck::Passed);
    check(tw::SaveImage::write(again) == canonical);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::setConsoleEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> input(data, size);
    tryLoad(input);
    tryLoad(edited(input));
    return 0;
}
