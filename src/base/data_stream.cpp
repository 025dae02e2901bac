/*
 * Gives serialisers one set of calls over either a memory buffer or a file. Reading, writing and
 * positioning go to `memory_` when it is set and otherwise to `file_`, which points at `ownFile_`
 * or at the caller's stream. A failure stays recorded until `setFile`, so `close` also reports
 * earlier ones.
 */
#include "base/data_stream.h"

#include <algorithm>
#include <string>

namespace lumvex {

CDataStream::CDataStream(const QString& path, const char* mode) {
    if (ownFile_.open(path, mode))
        file_ = &ownFile_;
    else
        failed_ = true;
}

void CDataStream::setFile(CFileStream* file) {
    // The buffer has to go, because the other methods look at `memory_` before `file_`.
    memory_.reset();
    ownFile_.close();
    file_ = file;
    failed_ = false;
}

std::size_t CDataStream::write(const void* data, std::size_t size) {
    // Writing nothing is not a failure, even without a target.
    if (size == 0)
        return 0;
    if (memory_ ? memory_->write(data, size) >= 0 : file_ && file_->write(data, size) == size)
        return size;
    failed_ = true;
    return 0;
}

bool CDataStream::writeByte(int value) {
    const auto byte = static_cast<char>(value);
    return write(&byte, 1) == 1;
}

bool CDataStream::copyFrom(CDataStream& source, std::size_t size) {
    if (source.memory_) {
        // The length is checked before writing, so a memory source that is too short leaves this
        // stream untouched. A file source may run out after some chunks have been written.
        const std::string_view bytes = source.memory_->unread();
        return bytes.size() >= size && write(bytes.data(), size) == size;
    }

    constexpr std::size_t kChunkBytes = 64 * 1024;
    std::string chunk(std::min(size, kChunkBytes), '\0');
    while (size != 0) {
        const std::size_t count = source.read(chunk.data(), std::min(size, chunk.size()));
        // A source that has run dry gives a count of 0, for which `write` returns 0, so the loop
        // ends here without setting `failed_`.
        if (write(chunk.data(), count) == 0)
            return false;
        size -= count;
    }
    return true;
}

std::size_t CDataStream::read(void* buffer, std::size_t size) {
    if (memory_)
        return static_cast<std::size_t>(std::max<std::int64_t>(memory_->read(buffer, size), 0));
    return file_ ? file_->read(buffer, size) : 0;
}

std::uint8_t CDataStream::readByte() {
    std::uint8_t byte = 0xFF;
    read(&byte, 1);
    return byte;
}

bool CDataStream::seek(std::int64_t position) {
    if (position < 0)
        return false;
    return memory_ ? memory_->seek(static_cast<std::size_t>(position))
                   : file_ && file_->seek(SeekOrigin::Start, position);
}

std::int64_t CDataStream::tell() const {
    if (memory_)
        return static_cast<std::int64_t>(memory_->getPosition());
    return file_ ? file_->tell() : 0;
}

std::int64_t CDataStream::size() const {
    if (memory_)
        return static_cast<std::int64_t>(memory_->getSize());
    return file_ ? file_->size() : 0;
}

bool CDataStream::close() {
    if (!ownFile_.close())
        failed_ = true;
    return !failed_;
}

}  // namespace lumvex
