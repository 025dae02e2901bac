#include "support/archive.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <algorithm>
#include <stdexcept>

#include <gmock/gmock.h>

namespace lumvex::test {
namespace {

constexpr const char* kReferences =
    "//Relationship[not(@TargetMode='External')]/@Target | //Override/@PartName | //item/@href | //img/@src";

QByteArray unzip(const QStringList& arguments) {
    QProcess process;
    process.start("unzip", arguments);
    if (!process.waitForFinished() || process.exitCode() != 0)
        throw std::runtime_error("failed: unzip " + arguments.join(' ').toStdString());
    return process.readAllStandardOutput();
}

/// unzip takes patterns, and "[Content_Types].xml" would be one.
QString patternFor(const std::string& name) {
    return QString::fromStdString(name).replace('[', "\\[");
}

/// The member that `reference` means when it stands in the member `source`.
std::string resolve(const std::string& source, const std::string& reference) {
    const QString folder = QFileInfo(QString::fromStdString('/' + source)).path().remove("_rels");
    return QDir::cleanPath(QDir(folder).filePath(QString::fromStdString(reference))).mid(1).toStdString();
}

}  // namespace

Archive::Archive(QString path) : path_(std::move(path)) {
    unzip({"-qo", path_, "-d", members_->path()});
    for (const QString& name : QString(unzip({"-Z1", path_})).split('\n', Qt::SkipEmptyParts))
        names_.push_back(name.toStdString());
}

std::string Archive::bytes(const std::string& name) const {
    return readFile(members_->path(QString::fromStdString(name)));
}

bool Archive::isCompressed(const std::string& name) const {
    return !unzip({"-Z", path_, patternFor(name)}).contains(" stor ");
}

std::vector<std::string> Archive::faults() const {
    static const QRegularExpression kXmlName(R"(\.(xml|rels|opf|ncx|html)$)");
    std::vector<std::string> found;
    for (const std::string& name : names_) {
        if (std::ranges::count(names_, name) > 1)
            found.push_back(name + " is stored twice");
        if (!QString::fromStdString(name).contains(kXmlName))
            continue;
        try {
            for (const std::string& reference : xml(name).all(kReferences)) {
                if (std::ranges::find(names_, resolve(name, reference)) == names_.end())
                    found.push_back(name + " refers to the missing " + reference);
            }
        } catch (const std::runtime_error& error) {
            found.push_back(name + ": " + error.what());
        }
    }
    return found;
}

Archive savedPackage(const QString& path, const TempDir& workDir) {
    EXPECT_EQ(workDir.files(), Strings{});
    Archive archive(path);
    EXPECT_EQ(archive.faults(), Strings{});
    return archive;
}

}  // namespace lumvex::test
