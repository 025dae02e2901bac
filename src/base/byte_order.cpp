/*
 * Converts between integers and little-endian bytes, for buffers and for streams. Buffer writes
 * all pass through one bounds check, while stream writes return what the stream reports.
 */
#include "base/byte_order.h"

#include "base/data_stream.h"

namespace lumvex {
namespace {

std::size_t store(std::span<char> buffer, const std::string& bytes) {
    // All or nothing: a buffer that is too small stays untouched and the result is 0.
    return buffer.size() >= bytes.size() ? bytes.copy(buffer.data(), bytes.size()) : 0;
}

}  // namespace

std::uint16_t readU16LE(std::string_view bytes) {
    // Keeps the low half, so bytes 78 56 34 12 give 0x5678.
    return static_cast<std::uint16_t>(readU32LE(bytes));
}

std::uint32_t readU32LE(std::string_view bytes) {
    std::uint32_t value = 0;
    for (std::size_t index = 0; index < sizeof value && index < bytes.size(); ++index)
        value |= std::uint32_t{static_cast<unsigned char>(bytes[index])} << (8 * index);
    return value;
}

std::size_t writeU16LE(std::span<char> buffer, std::uint16_t value) {
    return store(buffer, littleEndianBytes(value));
}

std::size_t writeU32LE(std::span<char> buffer, std::uint32_t value) {
    return store(buffer, littleEndianBytes(value));
}

std::size_t writeU64Raw(std::span<char> buffer, std::uint64_t value) {
    return store(buffer, littleEndianBytes(value));
}

std::size_t writeByteToStream(CDataStream& stream, std::uint8_t value) {
    return stream.write(littleEndianBytes(value));
}

std::size_t writeU16ToStream(CDataStream& stream, std::uint16_t value) {
    return stream.write(littleEndianBytes(value));
}

std::size_t writeU32ToStream(CDataStream& stream, std::uint32_t value) {
    return stream.write(littleEndianBytes(value));
}

std::size_t writeZeros(CDataStream& stream, std::size_t count) {
    return stream.write(std::string(count, '\0'));
}

}  // namespace lumvex
