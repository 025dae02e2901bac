/*
 * Keeps two lists, of paths made and of paths moved aside, and either settles them or rolls them
 * back. Both `keep()` and `undo()` empty the lists, so a second call does nothing.
 */
#include "service/output_changes.h"

#include <QDir>
#include <QFileInfo>

#include "base/file_system.h"

namespace lumvex {
namespace {

/// Where a file waits while the job that replaces it may still fail.
QString setAsidePath(const QString& path) {
    return path + ".jvd";
}

}  // namespace

void OutputChanges::made(const QString& path) {
    made_.push_back(path);
}

bool OutputChanges::setAside(const QString& path) {
    if (!QFileInfo(path).isFile())
        return true;
    if (!sysReplaceFile(path, setAsidePath(path)))
        return false;
    // Noted only after the move worked, so an undo never looks for a copy that does not exist.
    setAside_.push_back(path);
    return true;
}

void OutputChanges::keep() {
    for (const QString& path : setAside_)
        sysDeleteFile(setAsidePath(path));
    setAside_.clear();
    made_.clear();
}

void OutputChanges::undo() {
    // Backwards, because a folder is noted before the files made in it, and `rmdir` removes only
    // an empty one.
    for (auto path = made_.rbegin(); path != made_.rend(); ++path)
        QFileInfo(*path).isDir() ? QDir().rmdir(*path) : QFile::remove(*path);
    made_.clear();
    for (const QString& path : setAside_) {
        if (!sysReplaceFile(setAsidePath(path), path))
            sysDeleteFile(setAsidePath(path));
    }
    setAside_.clear();
}

}  // namespace lumvex
