/*
 * Appends to one growing buffer; wider integers, and floats through their bits, end up in
 * writeLittleEndian().
 */
#include "engine/storage/binary_writer.h"

#include <bit>

namespace engine {

void BinaryWriter::writeLittleEndian(std::uint64_t value, int byteCount) {
    // The cast keeps the low eight bits of each shift: 0x1234 in two bytes appends 0x34, then
    // 0x12.
    for (int i = 0; i < byteCount; ++i) mBytes.push_back(std::uint8_t(value >> (8 * i)));
}

void BinaryWriter::writeUInt16(std::uint16_t value) { writeLittleEndian(value, 2); }
void BinaryWriter::writeUInt32(std::uint32_t value) { writeLittleEndian(value, 4); }
void BinaryWriter::writeUInt64(std::uint64_t value) { writeLittleEndian(value, 8); }
void BinaryWriter::writeFloat32(float value) { writeUInt32(std::bit_cast<std::uint32_t>(value)); }
void BinaryWriter::writeFloat64(double value) { writeUInt64(std::bit_cast<std::uint64_t>(value)); }

// No length is written, so the reading side must know the count already.
void BinaryWriter::writeBytes(std::span<const std::uint8_t> bytes) {
    mBytes.insert(mBytes.end(), bytes.begin(), bytes.end());
}

}  // namespace engine
