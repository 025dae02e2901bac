#include "image/image_loader.h"

#include <QtEndian>
#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace lumvex {

void CImageLoader::setBounds(std::int64_t base, std::int64_t end) {
    baseOffset_ = base;
    endOffset_ = end;
}

std::int64_t CImageLoader::seek(std::int64_t offset, SeekOrigin origin) {
    switch (origin) {
        case SeekOrigin::Start: return moveBy(offset, 0);
        case SeekOrigin::Current: return moveBy(offset, tell());
        case SeekOrigin::End: return moveBy(offset, endOffset_);
    }
    return 0;
}

std::int64_t CImageLoader::moveBy(std::int64_t offset, std::int64_t from) {
    return moveTo(positionWithin(from, offset, endOffset_)) ? tell() : 0;
}

bool CImageLoader::compareBytes(std::string_view bytes) {
    const std::int64_t position = tell();
    const bool wasAtEnd = endOfData_;
    std::vector<std::uint8_t> next(bytes.size());
    next.resize(read(next));
    moveTo(position);
    endOfData_ = wasAtEnd;
    return std::ranges::equal(next, bytes, {}, [](std::uint8_t byte) { return static_cast<char>(byte); });
}

int CImageLoader::readByte() {
    const bool wasAtEnd = endOfData_;
    std::uint8_t byte = 0;
    if (read({&byte, 1}) == 0)
        return -1;
    endOfData_ = wasAtEnd;
    return byte;
}

template <typename Number>
Number CImageLoader::readNumber() {
    std::array<std::uint8_t, sizeof(Number)> bytes{};
    read(bytes);
    return littleEndian ? qFromLittleEndian<Number>(bytes.data()) : qFromBigEndian<Number>(bytes.data());
}

std::uint16_t CImageLoader::readWord() {
    return readNumber<std::uint16_t>();
}

std::uint32_t CImageLoader::readDword() {
    return readNumber<std::uint32_t>();
}

bool CMemoryLoader::attach(std::span<const std::uint8_t> data, std::int64_t base) {
    if (data.data() == nullptr || base < 0 || base > std::ssize(data))
        return false;
    data_ = data;
    position_ = base;
    setBounds(base, std::ssize(data));
    return true;
}

std::size_t CMemoryLoader::read(std::span<std::uint8_t> buffer) {
    const std::int64_t count = std::min<std::int64_t>(std::ssize(buffer), endOffset() - position_);
    std::copy_n(data_.begin() + position_, count, buffer.begin());
    position_ += count;
    if (position_ == endOffset())
        setEndOfData(true);
    return static_cast<std::size_t>(count);
}

bool CMemoryLoader::moveTo(std::int64_t position) {
    setEndOfData(std::exchange(position_, position) >= endOffset());
    return true;
}

bool CFileLoader::attach(const CFileHandle& file, std::int64_t base, std::int64_t end) {
    if (!file || base < 0 || end < base)
        return false;
    file_ = &file;
    setBounds(base, end);
    return base == 0 || moveTo(base);
}

std::size_t CFileLoader::read(std::span<std::uint8_t> buffer) {
    const std::size_t count = file_ ? fileRead(*file_, buffer.data(), buffer.size()) : 0;
    if (count == 0)
        setEndOfData(true);
    return count;
}

}  // namespace lumvex
