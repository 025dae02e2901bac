#pragma once

#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace lumvex {

class CDataStream;

constexpr bool isLittleEndian() {
    return std::endian::native == std::endian::little;
}

constexpr int low12Bits(int value) {
    return value & 0xFFF;
}

/// The bytes of `value`, the lowest first.
template <std::unsigned_integral Number>
std::string littleEndianBytes(Number value) {
    std::string bytes;
    for (std::size_t index = 0; index < sizeof value; ++index)
        bytes += static_cast<char>(value >> (8 * index));
    return bytes;
}

/// The little-endian number at the start of `bytes`. Missing bytes count as zero.
std::uint16_t readU16LE(std::string_view bytes);
std::uint32_t readU32LE(std::string_view bytes);

// These write little-endian and give the number of bytes written: 0 when they do not fit or the stream fails.

std::size_t writeU16LE(std::span<char> buffer, std::uint16_t value);
std::size_t writeU32LE(std::span<char> buffer, std::uint32_t value);
std::size_t writeU64Raw(std::span<char> buffer, std::uint64_t value);

std::size_t writeByteToStream(CDataStream& stream, std::uint8_t value);
std::size_t writeU16ToStream(CDataStream& stream, std::uint16_t value);
std::size_t writeU32ToStream(CDataStream& stream, std::uint32_t value);
std::size_t writeZeros(CDataStream& stream, std::size_t count);

}  // namespace lumvex
