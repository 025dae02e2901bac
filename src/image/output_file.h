#pragma once

#include <QString>
#include <cstdint>
#include <span>

#include "base/file_handle.h"
#include "image/image_saver.h"

namespace lumvex {

/// A picture file that is being written. Unless `commit` succeeds, the file goes when the object does.
/// Failures are raised as `PdfError`.
class OutputFile {
public:
    /// Creates or empties the file. The formats word a failure differently, so the caller asks `isOpen`.
    explicit OutputFile(const QString& path);
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    ~OutputFile();

    bool isOpen() const { return handle_ != nullptr; }
    /// The system's reason why the file did not open.
    const QString& openError() const { return openError_; }
    /// Raises the usual error when the file did not open.
    void requireOpen() const;

    void write(std::span<const std::uint8_t> bytes);
    /// For a codec that does the writing itself, through one of these two.
    CImageSaver& saver() { return saver_; }
    int descriptor() const { return fileno(handle_.get()); }
    [[noreturn]] void raiseWriteError() const;

    /// Closes the file, and keeps it if everything has reached it.
    void commit();

private:
    QString path_;
    CFileHandle handle_;
    QString openError_;
    CFileSaver saver_;
    bool isPartial_ = false;
};

}  // namespace lumvex
