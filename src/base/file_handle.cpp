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

CFileHandle fileOpen(const QString& path, const char* mode) {
    // "e" keeps the file from leaking into programs that the host starts.
    return CFileHandle(std::fopen(nativePath(path).c_str(), (std::string(mode) + 'e').c_str()));
}

bool fileClose(CFileHandle handle) {
    if (!handle)
        return true;
    const bool sound = std::ferror(handle.get()) == 0;
    return std::fclose(handle.release()) == 0 && sound;
}

std::size_t fileRead(const CFileHandle& handle, void* buffer, std::size_t size) {
    return handle && size != 0 ? std::fread(buffer, 1, size, handle.get()) : 0;
}

std::size_t fileWrite(const CFileHandle& handle, const void* data, std::size_t size) {
    return handle && size != 0 ? std::fwrite(data, size, 1, handle.get()) * size : 0;
}

bool fileSeek(const CFileHandle& handle, std::int64_t offset, SeekOrigin origin) {
    return handle && std::fseek(handle.get(), offset, whenceOf(origin)) == 0;
}

std::int64_t fileTell(const CFileHandle& handle) {
    return handle ? std::ftell(handle.get()) : 0;
}

}  // namespace lumvex
