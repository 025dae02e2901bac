#pragma once

#include <QString>
#include <cstdint>
#include <functional>

#include "ooxml/package.h"

namespace lumvex {

enum class SaveResult : std::uint8_t {
    Failed = 0,  ///< a part or the archive could not be written, or the job was cancelled
    Saved = 1,
    Empty = 238,     ///< the archive came out empty
    Rejected = 239,  ///< the archive is too small to be a document, or the target could not be replaced
};

/// The largest archives, in bytes, that cannot be a whole document.
constexpr std::int64_t kOfficeSizeFloor = 3071;
constexpr std::int64_t kEpubSizeFloor = 141;

/// Saves a document of any packaged format. `writeParts` fills a package in the work folder; the archive is built
/// beside `target`, and replaces it in one step if it is larger than `sizeFloor`.
///
/// With any result but `Saved`, and if `writeParts` throws, the target is as it was. No work file remains.
SaveResult savePackage(const QString& target, std::int64_t sizeFloor,
                       const std::function<void(COgXmlPackage&)>& writeParts);

/// The last step of a save: moves `workFile` onto `target` if it is larger than `sizeFloor`, else deletes it.
SaveResult replaceTarget(const QString& workFile, const QString& target, std::int64_t sizeFloor);

}  // namespace lumvex
