#pragma once

#include "ball/chara_record.h"
#include "engine/storage/binary_reader.h"
#include "engine/storage/binary_writer.h"
#include "stage/score_data.h"

#include <cstdint>
#include <span>
#include <vector>

namespace tw {

// What a read found, in the order the checks run; the checksum is checked
// after a read that passed (SaveChecksum).
enum class ImageCheck { Passed, Malformed, BadVersion, BadHash, BadChecksum };

// The byte layout of a ScoreData: little-endian, no padding, the version
// first and the data hash last. Only the member block, the owned count and
// the route count make its length vary.
class SaveImage {
public:
    static constexpr std::int32_t cVersion = 99;

    static std::vector<std::uint8_t> write(const ScoreData& record);

    // Fills `into`, which should be fresh, and never reads past `bytes`;
    // bytes after the hash are ignored. Malformed covers a short image, an
    // owned count outside 0..102 and a route count that cannot fit. On
    // anything but Passed `into` holds a partial parse: discard it.
    // `length`, when given, receives the bytes up to the end of the hash.
    static ImageCheck read(std::span<const std::uint8_t> bytes, ScoreData& into, std::size_t* length = nullptr);

    // Eleven int32; prevExp is not stored.
    static void writeCharaRecord(engine::BinaryWriter& writer, const CharaRecord& record);
    static CharaRecord readCharaRecord(engine::BinaryReader& reader);
};

}  // namespace tw
