/*
 * Keeps a working folder inside a uniquely named temporary one. Both creating and clearing it
 * first check that the parent is still this user's own directory.
 */
#include "service/work_folder.h"

#include <QDir>
#include <QFileInfo>

#include <unistd.h>

#include "base/file_system.h"

namespace lumvex {

QString WorkFolder::ensure() {
    if (!ownsParent()) {
        // Once the old folder is gone, anyone may have taken its name.
        if (parent_)
            parent_->setAutoRemove(false);
        parent_.emplace(QDir(QDir::tempPath()).absoluteFilePath("lumvex-XXXXXX"));
    }
    return parent_->isValid() && makeFolder(path()) ? path() : QString();
}

void WorkFolder::clear() {
    if (ownsParent() && QDir(path()).removeRecursively())
        ensure();
}

QString WorkFolder::path() const {
    return parent_->filePath("pdf_convert/");
}

bool WorkFolder::ownsParent() const {
    if (!parent_ || !parent_->isValid())
        return false;
    const QFileInfo info(parent_->path());
    // isDir() follows symbolic links, so a link to a folder has to be ruled out separately.
    return info.isDir() && !info.isSymLink() && info.ownerId() == geteuid();
}

}  // namespace lumvex
