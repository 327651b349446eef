/*
 * Sends fixed-width reads through readLittleEndian(), which like readBytes() must pass claim()
 * before it touches a byte or moves the position.
 */
#include "engine/storage/binary_reader.h"

#include <bit>

namespace engine {

bool BinaryReader::claim(std::size_t count) {
    // Comparing with remaining(), not adding count to the position, keeps a huge count from
    // overflowing past the check.
    if (mFailed || count > remaining()) {
        mFailed = true;
        return false;
    }
    return true;
}

std::uint64_t BinaryReader::readLittleEndian(int byteCount) {
    if (!claim(std::size_t(byteCount))) return 0;
    std::uint64_t value = 0;
    // The first byte is the lowest: 0x34, 0x12 gives 0x34 | 0x12 << 8 = 0x1234.
    for (int i = 0; i < byteCount; ++i) value |= std::uint64_t(mBytes[mPosition + std::size_t(i)]) << (8 * i);
    mPosition += std::size_t(byteCount);
    return value;
}

float BinaryReader::readFloat32() { return std::bit_cast<float>(readUInt32()); }
double BinaryReader::readFloat64() { return std::bit_cast<double>(readUInt64()); }

std::vector<std::uint8_t> BinaryReader::readBytes(std::size_t count) {
    if (!claim(count)) return {};
    auto first = mBytes.begin() + std::ptrdiff_t(mPosition);
    mPosition += count;
    return std::vector<std::uint8_t>(first, first + std::ptrdiff_t(count));
}

}  // namespace engine
