#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// Reads what BinaryWriter writes, over a buffer it does not own (keep the
// buffer alive). A read that does not fit fails without touching the buffer
// or moving the position, returns 0 / false / nothing, and leaves the reader
// failed for good: every later read fails too, so a caller may read a whole
// record and check failed() once.
class BinaryReader {
public:
    explicit BinaryReader(std::span<const std::uint8_t> bytes) : mBytes(bytes) {}

    std::int8_t readInt8() { return std::int8_t(readUInt8()); }
    std::uint8_t readUInt8() { return std::uint8_t(readLittleEndian(1)); }
    std::int16_t readInt16() { return std::int16_t(readUInt16()); }
    std::uint16_t readUInt16() { return std::uint16_t(readLittleEndian(2)); }
    std::int32_t readInt32() { return std::int32_t(readUInt32()); }
    std::uint32_t readUInt32() { return std::uint32_t(readLittleEndian(4)); }
    std::int64_t readInt64() { return std::int64_t(readUInt64()); }
    std::uint64_t readUInt64() { return readLittleEndian(8); }
    float readFloat32();
    double readFloat64();
    // Any non-zero byte reads as true.
    bool readBool() { return readUInt8() != 0; }
    // Empty on failure.
    std::vector<std::uint8_t> readBytes(std::size_t count);

    bool failed() const { return mFailed; }
    std::size_t position() const { return mPosition; }
    std::size_t remaining() const { return mBytes.size() - mPosition; }
    std::size_t size() const { return mBytes.size(); }

private:
    bool claim(std::size_t count);
    std::uint64_t readLittleEndian(int byteCount);

    std::span<const std::uint8_t> mBytes;
    std::size_t mPosition = 0;
    bool mFailed = false;
};

}  // namespace engine
