/*
 * Gives each sheet with a background a relationship part, then stores the pictures behind them.
 * The first loop fills the list with one item per sheet and names the pictures; after duplicates
 * are dropped, the second loop writes one media part for each remaining item.
 */
#include "xlsx/sheet_pictures.h"

#include <string>

#include "ooxml/media.h"
#include "ooxml/relationships.h"
#include "xlsx/part_names.h"

namespace lumvex::xlsx {
namespace {

std::string makeMediaName(const CXlsxRelItemList& relItems, int imageIndex) {
    // With two distinct pictures listed, a third becomes image3.jpeg, while one already listed
    // keeps its name.
    return relItems.findMediaName(imageIndex)
        .value_or("image" + std::to_string(relItems.countDistinctImages() + 1) + ".jpeg");
}

const XlsxRelItem& addSheetImageRel(CXlsxRelItemList& relItems, int sheetIndex, int imageIndex) {
    const std::string name = makeMediaName(relItems, imageIndex);
    relItems.add({.sheetIndex = sheetIndex,
                  .imageIndex = imageIndex,
                  .mediaName = name,
                  .relId = kSheetPictureId,
                  .target = "../" + mediaPath(name)});
    // This reference into the list's vector holds until the next add.
    return relItems.items().back();
}

void writeSheetRels(COgXmlPackage& package, const XlsxRelItem& item) {
    writeRelationships(package, partName(sheetRelsPath(item.sheetIndex)),
                       {{item.relId, RelationshipType::Image, item.target}});
}

void writeMedia(COgXmlPackage& package, const CWorkbook& workbook, const XlsxRelItem& item) {
    const COOXImage* image = workbook.getImage(item.imageIndex);
    if (!hasEncodedData(image)) {
        package.fail();
        return;
    }
    const QByteArray& bytes = *image->getEncodedData();
    package.writePart(partName(mediaPath(item.mediaName)), {bytes.begin(), bytes.end()});
}

}  // namespace

CXlsxRelItemList writeSheetRelsAndMedia(COgXmlPackage& package, const CWorkbook& workbook) {
    CXlsxRelItemList relItems;
    for (int index = 0; index < workbook.getSheetCount(); ++index) {
        if (const int imageIndex = workbook.getSheet(index)->getImageIndex(); imageIndex >= 0)
            writeSheetRels(package, addSheetImageRel(relItems, index, imageIndex));
    }
    // Has to wait until the sheets are done, since sheets that share a picture still need a
    // relationship each.
    relItems.removeDuplicateImages();
    for (const XlsxRelItem& item : relItems.items())
        writeMedia(package, workbook, item);
    return relItems;
}

}  // namespace lumvex::xlsx
