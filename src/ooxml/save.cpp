#include "ooxml/save.h"

#include "base/file_system.h"
#include "base/job_state.h"

namespace lumvex {
namespace {

constexpr const char* kWorkFileSuffix = ".jvd";

}  // namespace

SaveResult savePackage(const QString& target, std::int64_t sizeFloor,
                       const std::function<void(COgXmlPackage&)>& writeParts) {
    COgXmlPackage package(getTempDir());
    writeParts(package);

    const QString workFile = target + kWorkFileSuffix;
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
