#include "base/memory_stream.h"

#include <algorithm>

namespace lumvex {

bool CMemoryStream::setData(const BArray<char>& bytes) {
    constexpr std::size_t kLargestFirstGrowStep = 512;
    if (isOpen())
        return false;
    buffer_ = bytes;
    position_ = 0;
    allocated_ = getSize();
    growStep_ = std::clamp(allocated_, kFirstGrowStep, kLargestFirstGrowStep);
    return true;
}

bool CMemoryStream::open(std::uint32_t flags) {
    if (isOpen())
        return false;
    setOpenFlags(flags);
    if (flags & kTruncate) {
        buffer_.setSize(0);
        allocated_ = 0;
    }
    position_ = flags & kAppend ? getSize() : 0;
    growStep_ = kFirstGrowStep;
    setState(kStateOpen);
    return true;
}

void CMemoryStream::close() {
    if (!isOpen())
        return;
    mode_ = kClosedMode;
    position_ = 0;
    growStep_ = kFirstGrowStep;
}

bool CMemoryStream::reserve(std::size_t end) {
    if (end < allocated_)
        return true;
    const std::size_t room = allocated_ + growStep_ * ((end - allocated_) / growStep_ + 1);
    if (!buffer_.reserve(room))
        return false;
    allocated_ = room;
    growStep_ *= 2;
    return true;
}

std::int64_t CMemoryStream::write(const void* data, std::size_t size) {
    const std::size_t end = position_ + size;
    if (!reserve(end) || !buffer_.BGArray::setSize(std::max(end, getSize())))
        return -1;
    memMove(buffer_.ptrAt(position_), data, size);
    position_ = end;
    return static_cast<std::int64_t>(size);
}

int CMemoryStream::writeByte(int value) {
    const auto byte = static_cast<char>(value);
    return write(&byte, 1) < 0 ? -1 : value;
}

std::int64_t CMemoryStream::read(void* buffer, std::size_t size) {
    const std::string_view bytes = unread().substr(0, size);
    if (bytes.empty() && size != 0)
        return -1;
    memMove(buffer, bytes.data(), bytes.size());
    position_ += bytes.size();
    return static_cast<std::int64_t>(bytes.size());
}

int CMemoryStream::readByte() {
    unsigned char byte = 0;
    return read(&byte, 1) < 0 ? -1 : byte;
}

std::string CMemoryStream::readLine(std::size_t maxSize) {
    std::string_view line = unread().substr(0, maxSize);
    if (const std::size_t lineFeed = line.find('\n'); lineFeed != line.npos)
        line = line.substr(0, lineFeed + 1);
    position_ += line.size();
    return std::string(line);
}

int CMemoryStream::unget(int character) {
    if (character == -1 || position_ == 0)
        return -1;
    --position_;
    return character;
}

bool CMemoryStream::seek(std::size_t position) {
    if (position > allocated_)
        return false;
    position_ = position;
    return true;
}

}  // namespace lumvex
