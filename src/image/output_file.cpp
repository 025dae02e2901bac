/*
 * Keeps a picture file only when it is complete. Construction opens it and attaches the saver,
 * writes follow, and commit clears the partial mark that would make the destructor delete the
 * file.
 */
#include "image/output_file.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include "base/file_system.h"
#include "pdf/error.h"

namespace lumvex {

OutputFile::OutputFile(const QString& path) : path_(path), handle_(fileOpen(path, "wb")) {
    isPartial_ = saver_.attach(handle_);
    if (!isOpen())
        openError_ = QString::fromLocal8Bit(std::strerror(errno));
}

OutputFile::~OutputFile() {
    if (isPartial_)
        sysDeleteFile(path_);
}

void OutputFile::requireOpen() const {
    if (!isOpen())
        raiseError("File Open Error : " + path_);
}

void OutputFile::write(std::span<const std::uint8_t> bytes) {
    // A short write counts as a failure, and the exception leaves the file marked as partial.
    if (saver_.write(bytes) != bytes.size())
        raiseWriteError();
}

void OutputFile::raiseWriteError() const {
    raiseError("File Write Error : " + path_);
}

void OutputFile::commit() {
    // Closing can still fail, because buffered bytes may reach the disk only now. The mark is
    // therefore cleared after it, and a failed close leads to deletion.
    if (!fileClose(std::move(handle_)))
        raiseWriteError();
    isPartial_ = false;
}

}  // namespace lumvex
