#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/file_handle.h"
#include "base/object.h"

namespace lumvex {

/// A buffered file, closed at first. A closed stream reads and writes nothing.
///
/// A writer may ignore the result of each write, as long as it checks that of `close`.
class CFileStream : public OgBase {
public:
    /// `mode` is "rb", "wb" or "wb+". A file that is still open is closed first.
    [[nodiscard]] bool open(const QString& path, const char* mode);
    /// False when anything written since `open` did not reach the file. The destructor closes too, but silently.
    bool close();

    bool isOpen() const { return handle_ != nullptr; }
    /// The path of the last successful `open`.
    const QString& path() const { return path_; }

    /// Gives the number of bytes read.
    std::size_t read(void* buffer, std::size_t size) { return fileRead(handle_, buffer, size); }
    /// Gives the number of bytes when all were written, otherwise 0.
    std::size_t write(const void* data, std::size_t size) { return fileWrite(handle_, data, size); }
    std::size_t write(std::string_view bytes) { return write(bytes.data(), bytes.size()); }

    bool seek(SeekOrigin origin, std::int64_t offset) { return fileSeek(handle_, offset, origin); }
    bool seekToBegin() { return seek(SeekOrigin::Start, 0); }
    bool seekToEnd() { return seek(SeekOrigin::End, 0); }
    std::int64_t tell() const { return fileTell(handle_); }
    /// Leaves the position where it was.
    std::int64_t size() const;

    /// Fails when `to` exists.
    [[nodiscard]] static bool rename(const QString& from, const QString& to);
    /// True when the file is gone, whether or not it was there.
    static bool remove(const QString& path);

private:
    CFileHandle handle_;
    QString path_;
};

}  // namespace lumvex
