#include "image/image_saver.h"

#include <algorithm>
#include <limits>
#include <new>
#include <utility>

namespace lumvex {
namespace {

constexpr int kMinCapacity = 4096;
constexpr std::int64_t kMaxGrowthStep = 65536;

}  // namespace

bool CMemorySaver::open(int initialCapacity, int base) {
    if (isOpen() || base < 0 || !growTo(std::max({initialCapacity, kMinCapacity, base})))
        return false;
    baseOffset_ = position_ = end_ = base;
    return true;
}

std::optional<QByteArray> CMemorySaver::detachBuffer() {
    if (!isOpen())
        return std::nullopt;
    QByteArray bytes = std::exchange(buffer_, {});
    bytes.truncate(static_cast<int>(end_));
    bytes.squeeze();  // a picture is kept until its document is saved
    baseOffset_ = position_ = end_ = 0;
    return bytes;
}

std::size_t CMemorySaver::write(std::span<const std::uint8_t> bytes) {
    if (!isOpen())
        return 0;
    const std::int64_t end = position_ + std::ssize(bytes);
    std::int64_t needed = capacity();
    while (needed < end)
        needed += std::min(needed, kMaxGrowthStep);
    if (!growTo(needed))
        return 0;

    std::ranges::copy(bytes, buffer_.data() + position_);
    position_ = end;
    end_ = std::max(end_, end);
    return bytes.size();
}

std::int64_t CMemorySaver::seek(std::int64_t offset, SeekOrigin origin) {
    const std::int64_t from = origin == SeekOrigin::Start ? 0 : origin == SeekOrigin::Current ? position_ : end_;
    position_ = positionWithin(from, offset, capacity());
    return position_;
}

bool CMemorySaver::growTo(std::int64_t newCapacity) {
    if (newCapacity > std::numeric_limits<int>::max())
        return false;
    try {
        buffer_.append(static_cast<int>(newCapacity - capacity()), '\0');
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

bool CFileSaver::attach(const CFileHandle& file, std::int64_t base) {
    if (!file || (base != 0 && !fileSeek(file, base, SeekOrigin::Start)))
        return false;
    file_ = &file;
    baseOffset_ = fileTell(file);
    return true;
}

std::size_t CFileSaver::write(std::span<const std::uint8_t> bytes) {
    return file_ ? fileWrite(*file_, bytes.data(), bytes.size()) : 0;
}

std::int64_t CFileSaver::seek(std::int64_t offset, SeekOrigin origin) {
    if (!file_)
        return 0;
    std::int64_t from = baseOffset_;
    if (origin == SeekOrigin::Current)
        from = fileTell(*file_);
    if (origin == SeekOrigin::End) {
        if (!fileSeek(*file_, 0, SeekOrigin::End))
            return tell();
        from = fileTell(*file_);
    }
    // What lies before the base is not the picture's.
    fileSeek(*file_, std::max(from + offset, baseOffset_), SeekOrigin::Start);
    return tell();
}

}  // namespace lumvex
