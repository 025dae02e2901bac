/*
 * Wraps POSIX and stdio calls behind QString paths, which `nativePath` turns into UTF-8 just
 * before a system call. A failure comes back as false, as an empty optional or, for the name
 * limit, as a default; errno is read only to choose the fallback of a rename. Reading, writing and
 * setting times work through handles from `fileOpen`, while the other path operations mostly hand
 * the path straight to the system.
 */
#include "base/file_system.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <limits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/file_handle.h"
#include "base/utf8.h"

namespace lumvex {
namespace {

// `futimens` skips a time whose tv_nsec is UTIME_OMIT and ignores its tv_sec, so either time can
// change alone.
timespec timeOrUnchanged(std::int64_t seconds) {
    return {.tv_sec = seconds, .tv_nsec = seconds == 0 ? UTIME_OMIT : 0};
}

}  // namespace

std::string nativePath(const QString& path) {
    return utf16ToUtf8(path);
}

std::optional<FileStatus> fileStat(const QString& path) {
    struct stat status {};
    if (::stat(nativePath(path).c_str(), &status) != 0)
        return std::nullopt;
    return FileStatus{.size = status.st_size,
                      .modified = status.st_mtime,
                      .isDirectory = S_ISDIR(status.st_mode),
                      .isReadOnly = (status.st_mode & (S_IRUSR | S_IWUSR)) == S_IRUSR};
}

std::optional<FileStatus> fileGetSizeAndTime(const QString& path) {
    // The handle is a temporary, opened only to prove that the file can be read.
    const auto status = fileStat(path);
    return status && !status->isDirectory && fileOpen(path, "rb") ? status : std::nullopt;
}

bool fileSetTime(const QString& path, std::int64_t accessed, std::int64_t modified) {
    // Append mode creates a missing file but, unlike "wb", keeps the contents of an existing one.
    const CFileHandle file = fileOpen(path, "ab");
    const std::array times{timeOrUnchanged(accessed), timeOrUnchanged(modified)};
    return file && ::futimens(::fileno(file.get()), times.data()) == 0;
}

bool sysFileExists(const QString& path) {
    struct stat status {};
    // `lstat` does not follow a symbolic link, so a dangling link exists here while `fileStat`
    // finds nothing.
    return ::lstat(nativePath(path).c_str(), &status) == 0;
}

bool sysDeleteFile(const QString& path) {
    return ::unlink(nativePath(path).c_str()) == 0;
}

bool sysRenameFile(const QString& from, const QString& to) {
    if (::renameat2(AT_FDCWD, nativePath(from).c_str(), AT_FDCWD, nativePath(to).c_str(), RENAME_NOREPLACE) == 0)
        return true;
    // EINVAL means the file system lacks the flag, ENOSYS that the kernel lacks the call. An
    // existing `to` gives EEXIST instead and fails without the fallback.
    const bool unsupported = errno == EINVAL || errno == ENOSYS;
    return unsupported && !sysFileExists(to) && sysReplaceFile(from, to);
}

bool sysReplaceFile(const QString& from, const QString& to) {
    return std::rename(nativePath(from).c_str(), nativePath(to).c_str()) == 0;
}

int longestFileName(const QString& folder) {
    constexpr int kCommonLimit = 255;
    const long limit = ::pathconf(nativePath(folder.isEmpty() ? QStringLiteral(".") : folder).c_str(), _PC_NAME_MAX);
    return limit > 0 && limit < std::numeric_limits<int>::max() ? static_cast<int>(limit) : kCommonLimit;
}

bool fileNameFits(const QString& path) {
    const qsizetype slash = path.lastIndexOf('/');
    // For "/name" the slash is at 0, and keeping at least one character leaves "/" as the folder.
    const QString folder = slash < 0 ? QString() : path.left(std::max<qsizetype>(slash, 1));
    return static_cast<qsizetype>(nativePath(path.mid(slash + 1)).size()) <= longestFileName(folder);
}

bool makeFolder(const QString& path) {
    // `mkdir` also fails on an existing path, so a second look tells a folder from a plain file.
    return ::mkdir(nativePath(path).c_str(), ACCESSPERMS) == 0 || fileStat(path).value_or(FileStatus{}).isDirectory;
}

std::optional<QByteArray> readWholeFile(const QString& path) {
    constexpr std::int64_t kLargestByteArray = std::numeric_limits<int>::max() - 64;
    const auto status = fileStat(path);
    const CFileHandle file = fileOpen(path, "rb");
    // On Linux a folder can be opened with "rb", hence the separate check.
    if (!file || !status || status->isDirectory || status->size > kLargestByteArray)
        return std::nullopt;
    QByteArray bytes(static_cast<int>(status->size), Qt::Uninitialized);
    const auto size = static_cast<std::size_t>(status->size);
    if (fileRead(file, bytes.data(), size) != size)
        return std::nullopt;
    return bytes;
}

bool writeWholeFile(const QString& path, std::string_view bytes) {
    CFileHandle file = fileOpen(path, "wb");
    // Buffered bytes may fail only when flushed, so the result of closing counts too.
    return file && fileWrite(file, bytes.data(), bytes.size()) == bytes.size() && fileClose(std::move(file));
}

std::uint64_t unixTimeToFileTime(std::int32_t seconds) {
    constexpr std::int64_t kTicksPerSecond = 10'000'000;
    constexpr std::int64_t kTicksAtUnixEpoch = 116'444'736'000'000'000;
    // The 64-bit constant widens `seconds` before the product, and even the lowest 32-bit value
    // gives a positive sum.
    return static_cast<std::uint64_t>(seconds * kTicksPerSecond + kTicksAtUnixEpoch);
}

std::uint32_t getTickCount() {
    const auto elapsed = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

}  // namespace lumvex
