#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "base/file_stream.h"
#include "base/memory_stream.h"
#include "base/object.h"

namespace lumvex {

/// The stream that serialisers write to: a buffer in memory, or a file.
///
/// A failed write is remembered, so a writer may ignore each result and ask `failed` or `close` at the end.
class CDataStream : public OgBase {
public:
    /// Over a new buffer in memory.
    CDataStream() : memory_(std::make_unique<CMemoryStream>()) {}
    /// Over a file that stays the caller's to close. With null the stream has no target.
    explicit CDataStream(CFileStream* file) : file_(file) {}
    /// Over a file of its own. When that cannot be opened the stream has failed and has no target.
    CDataStream(const QString& path, const char* mode);
    CDataStream(const CDataStream&) = delete;
    CDataStream& operator=(const CDataStream&) = delete;

    /// Drops what the stream owns and starts afresh over the caller's file.
    void setFile(CFileStream* file);

    /// Gives the number of bytes when all were written, otherwise 0.
    std::size_t write(const void* data, std::size_t size);
    std::size_t write(std::string_view bytes) { return write(bytes.data(), bytes.size()); }
    /// Writes the low byte.
    bool writeByte(int value);
    /// Writes the next `size` bytes of `source`; false when it has fewer or a write fails. A file source moves on, a
    /// memory source keeps its position. `source` is another stream.
    bool copyFrom(CDataStream& source, std::size_t size);

    /// Gives the number of bytes read.
    std::size_t read(void* buffer, std::size_t size);
    /// Gives 255 when there is nothing to read.
    std::uint8_t readByte();

    bool seek(std::int64_t position);
    std::int64_t tell() const;
    std::int64_t size() const;

    /// Whether a write has failed. A file may still lose buffered bytes: only closing it tells.
    bool failed() const { return failed_; }
    /// Closes the file if it is the stream's own, and tells whether everything was written.
    [[nodiscard]] bool close();

    bool isMemoryMode() const { return memory_ != nullptr; }
    CMemoryStream* getMemoryStream() const { return memory_.get(); }
    CFileStream* getFileStream() const { return file_; }
    /// The bytes held in memory, valid until the next write; none in file mode.
    std::string_view view() const { return memory_ ? memory_->view() : std::string_view(); }

private:
    std::unique_ptr<CMemoryStream> memory_;
    CFileStream ownFile_;
    CFileStream* file_ = nullptr;
    bool failed_ = false;
};

}  // namespace lumvex
