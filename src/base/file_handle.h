#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>

namespace lumvex {

enum class SeekOrigin { Start = 0, Current = 1, End = 2 };

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

/// An open file of the C library, or null. Dropping it closes the file, but only `fileClose` tells how that went.
using CFileHandle = std::unique_ptr<std::FILE, FileCloser>;

// These work on any stream of the C library, whoever owns it.

/// Opens `path` with a mode of `fopen`, such as "rb", "wb" or "wb+", for the caller to close. Null on failure.
[[nodiscard]] std::FILE* sysOpenFile(const QString& path, const char* mode);
/// False when the file could not be closed or something written to it was lost.
bool sysCloseFile(std::FILE& file);
/// Gives the number of bytes read.
std::size_t sysReadFile(std::FILE& file, void* buffer, std::size_t size);
/// Gives `size` when all of it was written, otherwise 0.
std::size_t sysWriteFile(std::FILE& file, const void* data, std::size_t size);
bool sysSeekFile(std::FILE& file, std::int64_t offset, SeekOrigin origin);
/// -1 when the stream has no position.
std::int64_t sysTellFile(std::FILE& file);

// The same on a handle. A null one closes without fault, reads and writes nothing, stands at 0 and cannot seek.

CFileHandle fileOpen(const QString& path, const char* mode);
bool fileClose(CFileHandle handle);
std::size_t fileRead(const CFileHandle& handle, void* buffer, std::size_t size);
std::size_t fileWrite(const CFileHandle& handle, const void* data, std::size_t size);
bool fileSeek(const CFileHandle& handle, std::int64_t offset, SeekOrigin origin);
std::int64_t fileTell(const CFileHandle& handle);

}  // namespace lumvex
