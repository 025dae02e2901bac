/*
 * Wraps the C library's file calls in two layers: the `sys` functions work on an open stream, and
 * those that take a `CFileHandle` deal with null and pass the rest on. `fileClose` takes its
 * handle by value, so the caller gives up the file whatever the result.
 */
#include "base/file_handle.h"

#include <string>

#include "base/file_system.h"

namespace lumvex {
namespace {

int whenceOf(SeekOrigin origin) {
    switch (origin) {
        case SeekOrigin::Start: return SEEK_SET;
        case SeekOrigin::End: return SEEK_END;
        default: return SEEK_CUR;
    }
}

}  // namespace

std::FILE* sysOpenFile(const QString& path, const char* mode) {
    // "e" keeps the file from leaking into programs that the host starts.
    return std::fopen(nativePath(path).c_str(), (std::string(mode) + 'e').c_str());
}

bool sysCloseFile(std::FILE& file) {
    // The error flag must be read before `fclose` destroys the stream. It stands for earlier
    // failures, while `fclose` reports those of the last flush.
    const bool sound = std::ferror(&file) == 0;
    return std::fclose(&file) == 0 && sound;
}

std::size_t sysReadFile(std::FILE& file, void* buffer, std::size_t size) {
    return size != 0 ? std::fread(buffer, 1, size, &file) : 0;
}

std::size_t sysWriteFile(std::FILE& file, const void* data, std::size_t size) {
    // The data counts as one item, so `fwrite` gives 1 or 0, and the product is `size` or 0.
    return size != 0 ? std::fwrite(data, size, 1, &file) * size : 0;
}

bool sysSeekFile(std::FILE& file, std::int64_t offset, SeekOrigin origin) {
    return std::fseek(&file, offset, whenceOf(origin)) == 0;
}

std::int64_t sysTellFile(std::FILE& file) {
    return std::ftell(&file);
}

CFileHandle fileOpen(const QString& path, const char* mode) {
    return CFileHandle(sysOpenFile(path, mode));
}

bool fileClose(CFileHandle handle) {
    // `release` gives up ownership first; otherwise the handle's deleter would close the same file
    // again.
    return !handle || sysCloseFile(*handle.release());
}

std::size_t fileRead(const CFileHandle& handle, void* buffer, std::size_t size) {
    return handle ? sysReadFile(*handle, buffer, size) : 0;
}

std::size_t fileWrite(const CFileHandle& handle, const void* data, std::size_t size) {
    return handle ? sysWriteFile(*handle, data, size) : 0;
}

bool fileSeek(const CFileHandle& handle, std::int64_t offset, SeekOrigin origin) {
    return handle && sysSeekFile(*handle, offset, origin);
}

std::int64_t fileTell(const CFileHandle& handle) {
    return handle ? sysTellFile(*handle) : 0;
}

}  // namespace lumvex
