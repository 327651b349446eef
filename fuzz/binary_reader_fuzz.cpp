// The input is both the program and the data: each op byte picks a read, and
// the read takes its bytes from what follows. Every successful read must
// re-encode to exactly the bytes it consumed; a failed one must consume none.
#include "engine/storage/binary_reader.h"
#include "engine/storage/binary_writer.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

void check(bool condition) {
    if (!condition) __builtin_trap();
}

void encodeOne(engine::BinaryReader& reader, engine::BinaryWriter& writer, std::uint8_t op) {
    switch (op % 12) {
    case 0: writer.writeInt8(reader.readInt8()); break;
    case 1: writer.writeUInt8(reader.readUInt8()); break;
    case 2: writer.writeInt16(reader.readInt16()); break;
    case 3: writer.writeUInt16(reader.readUInt16()); break;
    case 4: writer.writeInt32(reader.readInt32()); break;
    case 5: writer.writeUInt32(reader.readUInt32()); break;
    case 6: writer.writeInt64(reader.readInt64()); break;
    case 7: writer.writeUInt64(reader.readUInt64()); break;
    case 8: writer.writeFloat32(reader.readFloat32()); break;
    case 9: writer.writeFloat64(reader.readFloat64()); break;
    case 10: writer.writeBool(reader.readBool()); break;
    default: writer.writeBytes(reader.readBytes(std::size_t(op) * 97)); break;  // up to ~24 KB, often too long
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::BinaryReader reader({data, size});
    while (!reader.failed() && reader.remaining() > 0) {
        const std::uint8_t op = reader.readUInt8();
        const std::size_t start = reader.position();
        engine::BinaryWriter writer;
        encodeOne(reader, writer, op);
        const std::size_t used = reader.position() - start;
        check(reader.position() <= reader.size());
        check(reader.position() + reader.remaining() == reader.size());
        if (reader.failed()) {
            check(used == 0);
        } else if (op % 12 == 10) {
            check(used == 1 && writer.bytes()[0] == (data[start] != 0 ? 1 : 0));
        } else {
            check(writer.size() == used && std::memcmp(writer.bytes().data(), data + start, used) == 0);
        }
    }
    return 0;
}
