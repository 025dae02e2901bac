/*
 * Collects the parts of an archive as work files and zips them in order. One part is open at a
 * time: addPart registers and opens it, closePart ends it, and saveAs builds the archive from the
 * list. A failed part sets a flag that stops later parts and the save.
 */
#include "ooxml/package.h"

#include "base/file_system.h"
#include "base/job_state.h"
#include "ooxml/zip_archive.h"

namespace lumvex {

void COgXmlPackage::writeXmlPart(std::string_view name, std::string_view rootName, XmlAttributes rootAttributes) {
    writeXmlPart(name, rootName, rootAttributes, [](COgXmlElement&) {});
}

void COgXmlPackage::writePart(std::string_view name, std::string_view bytes) {
    if (CDataStream* output = addPart(name))
        closePart(output->write(bytes) == bytes.size());
}

void COgXmlPackage::addFilePart(std::string_view name, const QString& path) {
    parts_.push_back({std::string(name), path});
}

CDataStream* COgXmlPackage::addPart(std::string_view name) {
    Q_ASSERT(!openPart_);
    if (failed_ || isCancelled()) {
        fail();
        return nullptr;
    }
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole name is kept.
    const std::string fileName(name.substr(name.rfind('/') + 1));
    // Registered before it is opened, so that removeParts also covers a file whose opening failed.
    addFilePart(name, workDir_ + QString::fromStdString(fileName));
    if (openPart_.emplace(parts_.back().workFile, "wb").failed()) {
        closePart(false);
        return nullptr;
    }
    return &*openPart_;
}

void COgXmlPackage::closePart(bool complete) {
    // The completeness flag is tested last, so an incomplete part still gets its file closed.
    if (!openPart_ || !openPart_->close() || !complete)
        fail();
    openPart_.reset();
}

bool COgXmlPackage::saveAs(const QString& archivePath, const QString& finalPath) {
    const bool saved =
        !failed_ && !openPart_ && saveToZip(archivePath, parts_) && sysReplaceFile(archivePath, finalPath);
    if (!saved)
        sysDeleteFile(archivePath);
    removeParts();
    return saved;
}

void COgXmlPackage::removeParts() {
    openPart_.reset();
    for (const COgXmlPartName& part : parts_)
        sysDeleteFile(part.workFile);
    parts_.clear();
}

}  // namespace lumvex
