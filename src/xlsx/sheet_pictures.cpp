#include "xlsx/sheet_pictures.h"

#include <algorithm>
#include <string>

#include "ooxml/media.h"
#include "ooxml/relationships.h"
#include "xlsx/part_names.h"

namespace lumvex {
namespace {

std::string makeMediaName(std::size_t index) {
    return "media/image" + std::to_string(index + 1) + ".jpeg";
}

}  // namespace

CXlsxRelItemList::CXlsxRelItemList(const CWorkbook& workbook) {
    for (int index = 0; index < workbook.getSheetCount(); ++index) {
        if (const int imageIndex = workbook.getSheet(index)->getImageIndex(); imageIndex >= 0)
            addSheetImageRel(index, workbook.getImage(imageIndex));
    }
}

void CXlsxRelItemList::addSheetImageRel(int sheetIndex, const COOXImage* image) {
    const auto mediaIndex = static_cast<std::size_t>(std::ranges::find(media_, image) - media_.begin());
    if (mediaIndex == media_.size())
        media_.push_back(image);
    items_.push_back({sheetIndex, mediaIndex});
}

void CXlsxRelItemList::writeSheetRelsAndMedia(COgXmlPackage& package) const {
    for (const XlsxRelItem& item : items_) {
        writeRelationships(package, xlsx_part::nameOf(xlsx_part::sheetRels(item.sheetIndex)),
                           {{kSheetPictureId, RelationshipType::Image, "../" + makeMediaName(item.mediaIndex)}});
    }
    writeMedia(package);
}

void CXlsxRelItemList::writeMedia(COgXmlPackage& package) const {
    for (std::size_t index = 0; index < media_.size(); ++index) {
        if (!hasEncodedData(media_[index])) {
            package.fail();
            return;
        }
        const QByteArray& bytes = *media_[index]->getEncodedData();
        package.writePart(xlsx_part::nameOf(makeMediaName(index)), {bytes.begin(), bytes.end()});
    }
}

void CXlsxRelItemList::addImageDefaults(ContentTypes& types) const {
    if (!media_.empty())
        types.addImageDefault(MediaType::Jpeg);
}

}  // namespace lumvex
