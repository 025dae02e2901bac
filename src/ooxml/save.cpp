#include "ooxml/save.h"

#include <QHash>

#include "base/file_system.h"
#include "base/job_state.h"

namespace lumvex {
namespace {

constexpr const char* kWorkFileSuffix = ".jvd";
/// What the archive kit appends to the name of the archive that it builds, "." and six letters.
constexpr int kArchiveKitSuffixBytes = 7;
/// What a shortened work file's name ends in besides the suffix: "~" and eight hex digits of the whole name's hash.
constexpr int kHashBytes = 9;

/// The work file beside `target`: its name followed by ".jvd". Where the archive built under that name and ".jvd"
/// again would not fit the folder, the name is cut short and a hash of the whole name keeps it apart from others.
QString workFileFor(const QString& target) {
    const QString suffix = kWorkFileSuffix;
    const qsizetype slash = target.lastIndexOf('/');
    const QString folder = target.left(slash + 1);
    const QString name = target.mid(slash + 1);
    const int room = longestFileName(folder.isEmpty() ? QStringLiteral(".") : folder) - kArchiveKitSuffixBytes -
                     2 * static_cast<int>(suffix.size());
    const auto bytes = [](const QString& text) { return static_cast<int>(text.toUtf8().size()); };
    if (bytes(name) <= room)
        return target + suffix;
    QString shortName = name;
    while (!shortName.isEmpty() && bytes(shortName) > room - kHashBytes)
        shortName.chop(shortName.size() > 1 && shortName.at(shortName.size() - 1).isLowSurrogate() ? 2 : 1);
    const QString hash = QString::number(qHash(name), 16).rightJustified(kHashBytes - 1, '0');
    return folder + shortName + '~' + hash + suffix;
}

}  // namespace

SaveResult savePackage(const QString& target, std::int64_t sizeFloor,
                       const std::function<void(COgXmlPackage&)>& writeParts) {
    COgXmlPackage package(getTempDir());
    writeParts(package);

    const QString workFile = workFileFor(target);
    if (!package.saveAs(workFile + kWorkFileSuffix, workFile))
        return SaveResult::Failed;
    return replaceTarget(workFile, target, sizeFloor);
}

SaveResult replaceTarget(const QString& workFile, const QString& target, std::int64_t sizeFloor) {
    const std::int64_t size = fileGetSizeAndTime(workFile).value_or(FileStatus{}).size;
    if (size > sizeFloor && sysReplaceFile(workFile, target))
        return SaveResult::Saved;
    sysDeleteFile(workFile);
    return size == 0 ? SaveResult::Empty : SaveResult::Rejected;
}

}  // namespace lumvex
