/*
 * Keeps image items in the order they were added, with a map from image index to media name beside
 * them. Both are filled by add(), so a name is found without a scan.
 */
#include "xlsx/rel_item_list.h"

#include <algorithm>
#include <utility>

namespace lumvex::xlsx {

int CXlsxRelItemList::add(XlsxRelItem item) {
    // The first name given for an image index stays. This must come before the move below, which
    // empties the item.
    mediaNames_.try_emplace(item.imageIndex, item.mediaName);
    items_.push_back(std::move(item));
    return count() - 1;
}

const XlsxRelItem* CXlsxRelItemList::find(int sheetIndex, int imageIndex) const {
    const auto found = std::ranges::find_if(items_, [=](const XlsxRelItem& item) {
        return item.sheetIndex == sheetIndex && item.imageIndex == imageIndex;
    });
    return found == items_.end() ? nullptr : &*found;
}

std::optional<std::string> CXlsxRelItemList::findRelId(int sheetIndex, int imageIndex) const {
    const XlsxRelItem* item = find(sheetIndex, imageIndex);
    return item ? std::optional(item->relId) : std::nullopt;
}

std::optional<std::string> CXlsxRelItemList::findMediaName(int imageIndex) const {
    const auto found = mediaNames_.find(imageIndex);
    return found == mediaNames_.end() ? std::nullopt : std::optional(found->second);
}

// Keeps the first item of each image index, whatever its sheet: indices 4, 7, 4 leave 4, 7. The
// emptied map records which were seen.
int CXlsxRelItemList::removeDuplicateImages() {
    CXlsxRelItemList all = std::exchange(*this, {});
    for (XlsxRelItem& item : all.items_) {
        if (!mediaNames_.contains(item.imageIndex))
            add(std::move(item));
    }
    return count();
}

}  // namespace lumvex::xlsx
