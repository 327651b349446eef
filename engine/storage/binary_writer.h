#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace engine {

// Little-endian bytes, written one by one so the output is the same on any
// host. Floats go out as their IEEE-754 bit patterns; bools as one byte 0/1.
class BinaryWriter {
public:
    void writeInt8(std::int8_t value) { writeUInt8(std::uint8_t(value)); }
    void writeUInt8(std::uint8_t value) { mBytes.push_back(value); }
    void writeInt16(std::int16_t value) { writeUInt16(std::uint16_t(value)); }
    void writeUInt16(std::uint16_t value);
    void writeInt32(std::int32_t value) { writeUInt32(std::uint32_t(value)); }
    void writeUInt32(std::uint32_t value);
    void writeInt64(std::int64_t value) { writeUInt64(std::uint64_t(value)); }
    void writeUInt64(std::uint64_t value);
    void writeFloat32(float value);
    void writeFloat64(double value);
    void writeBool(bool value) { writeUInt8(value ? 1 : 0); }
    void writeBytes(std::span<const std::uint8_t> bytes);

    const std::vector<std::uint8_t>& bytes() const { return mBytes; }
    std::size_t size() const { return mBytes.size(); }
    std::vector<std::uint8_t> take() { return std::move(mBytes); }

private:
    void writeLittleEndian(std::uint64_t value, int byteCount);

    std::vector<std::uint8_t> mBytes;
};

}  // namespace engine
