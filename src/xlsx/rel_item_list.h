#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "image/oox_image.h"

namespace lumvex::xlsx {

/// The relationship by which one sheet shows one picture.
struct XlsxRelItem {
    int sheetIndex = 0;
    int imageIndex = 0;  ///< among the workbook's images
    MediaType imageType = MediaType::Jpeg;
    std::string mediaName{};  ///< "image1.jpeg"
    std::string relId{};
    std::string target{};  ///< the media part, as seen from the sheet
};

/// The picture relationships of a workbook's sheets, in the order in which they were added. Look-ups give null or none
/// when they find nothing, and an item's address holds until the list changes.
class CXlsxRelItemList {
public:
    /// Returns the item's index.
    int add(XlsxRelItem item);
    void clear() { *this = {}; }

    const std::vector<XlsxRelItem>& items() const { return items_; }
    int count() const { return static_cast<int>(items_.size()); }
    const XlsxRelItem* getAt(int index) const { return index >= 0 && index < count() ? &items_[index] : nullptr; }

    const XlsxRelItem* find(int sheetIndex, int imageIndex) const;
    bool contains(int sheetIndex, int imageIndex) const { return find(sheetIndex, imageIndex) != nullptr; }
    std::optional<std::string> findRelId(int sheetIndex, int imageIndex) const;
    /// That of the first item with this picture.
    std::optional<std::string> findMediaName(int imageIndex) const;

    int countDistinctImages() const { return static_cast<int>(mediaNames_.size()); }
    /// Keeps only the first item of each picture, and returns their number.
    int removeDuplicateImages();

private:
    std::vector<XlsxRelItem> items_;
    std::unordered_map<int, std::string> mediaNames_;  ///< by image index
};

}  // namespace lumvex::xlsx
