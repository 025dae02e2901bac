/*
 * Ties the path-based file calls to one owned handle, which `open` fills, `close` gives up and the
 * rest pass on.
 */
#include "base/file_stream.h"

#include <utility>

#include "base/file_system.h"

namespace lumvex {

bool CFileStream::open(const QString& path, const char* mode) {
    close();
    handle_ = fileOpen(path, mode);
    if (isOpen())
        path_ = path;
    return isOpen();
}

bool CFileStream::close() {
    return fileClose(std::move(handle_));
}

std::int64_t CFileStream::size() const {
    const std::int64_t position = tell();
    // The size is the position at the end, so the old position is read first and restored
    // afterwards.
    if (!fileSeek(handle_, 0, SeekOrigin::End))
        return 0;
    const std::int64_t end = tell();
    fileSeek(handle_, position, SeekOrigin::Start);
    return end;
}

bool CFileStream::rename(const QString& from, const QString& to) {
    return sysRenameFile(from, to);
}

bool CFileStream::remove(const QString& path) {
    return sysDeleteFile(path) || !sysFileExists(path);
}

}  // namespace lumvex
