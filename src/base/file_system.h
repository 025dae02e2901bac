#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lumvex {

// Only "/" separates folders; a backslash is an ordinary character. Operations give true on success.

/// A path as the system takes it: UTF-8, whatever the locale.
std::string nativePath(const QString& path);

struct FileStatus {
    std::int64_t size = 0;
    std::int64_t modified = 0;  ///< Unix seconds.
    bool isDirectory = false;
    bool isReadOnly = false;  ///< Its owner may read it but not write it.
};

/// Nothing when there is no such file or folder.
std::optional<FileStatus> fileStat(const QString& path);
/// As `fileStat`, but nothing unless the file can also be opened for reading.
std::optional<FileStatus> fileGetSizeAndTime(const QString& path);

/// Sets the times, in Unix seconds; 0 leaves one as it is. A missing file is created.
bool fileSetTime(const QString& path, std::int64_t accessed, std::int64_t modified);

/// Whether a file or a folder has this path.
bool sysFileExists(const QString& path);
/// Fails when there is no such file.
bool sysDeleteFile(const QString& path);
/// Fails when `to` exists.
[[nodiscard]] bool sysRenameFile(const QString& from, const QString& to);
/// Moves `from` onto `to` in one step, so that `to` is at all times either the old file or the new one. On failure
/// both stay as they were. They must be on one file system.
[[nodiscard]] bool sysReplaceFile(const QString& from, const QString& to);

/// The longest name, in bytes, that a file in `folder` may have; 255, the most common limit, where the system does not
/// say.
int longestFileName(const QString& folder);
/// Whether the last part of `path` is no longer than its folder allows.
bool fileNameFits(const QString& path);

/// Creates one folder. An existing folder counts as success.
[[nodiscard]] bool makeFolder(const QString& path);

/// The whole of a file; nothing when it cannot be read.
std::optional<QByteArray> readWholeFile(const QString& path);
/// Creates or overwrites a file. False unless every byte reached it.
[[nodiscard]] bool writeWholeFile(const QString& path, std::string_view bytes);

/// Unix seconds as units of 100 ns since 1601, the time stamp of ZIP's NTFS field.
std::uint64_t unixTimeToFileTime(std::int32_t seconds);
/// Milliseconds on a steady clock. It wraps round.
std::uint32_t getTickCount();

}  // namespace lumvex
