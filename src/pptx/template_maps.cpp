/*
 * Translates layout codes into layout numbers and records which template page each master and
 * layout part comes from. The lookups read the codes of the template pages, so a page's code has
 * to be passed on before they can see it. Registering the slides' layout fills both maps. Finding
 * a template for a layout part then notes the part's file number, from which the layout of the
 * slides is later derived.
 */
#include "pptx/template_maps.h"

#include <algorithm>
#include <utility>

namespace lumvex::pptx {
namespace {

// A template with this code is free to take over the code of a page.
constexpr int kNoLayoutCode = -1;
/// Marks a page that has passed the code of an extra layout to its template.
constexpr int kPassedOnLayoutCode = 50;

// `extraTypeName` stays null for standard layouts, and also for the passed-on code, although that
// maps to the extra layout number.
struct LayoutCode {
    int code = kNoLayoutCode;
    int layoutNumber = 0;
    const char* extraTypeName = nullptr;
};

// The search is linear and takes the first match, so the order is free but a repeated code would
// be ignored. Code 7 gives layout 6 and no type name; code 10 gives layout 12 and "objAndTwoObj".
constexpr LayoutCode kLayoutCodes[] = {
    {0, 1},
    {1, 2},
    {7, 6},
    {8, 4},
    {kBlankLayoutCode, kBlankLayoutNumber},
    {17, 11},
    {9, kExtraLayoutNumber, "txOverObj"},
    {10, kExtraLayoutNumber, "objAndTwoObj"},
    {11, kExtraLayoutNumber, "twoObjAndObj"},
    {13, kExtraLayoutNumber, "twoObjOverTx"},
    {14, kExtraLayoutNumber, "fourObj"},
    {15, kExtraLayoutNumber, "objOnly"},
    {18, kExtraLayoutNumber, "vertTitleAndTxOverChart"},
    {kPassedOnLayoutCode, kExtraLayoutNumber},
};

/// The first of `items` whose `field` has this value, or null.
auto* findBy(auto& items, auto field, int value) {
    // The result points into `items`, so it does not survive an insertion into a vector.
    const auto found = std::ranges::find(items, value, field);
    return found != std::end(items) ? &*found : nullptr;
}

}  // namespace

std::optional<int> layoutNumberOfCode(int code) {
    const LayoutCode* entry = findBy(kLayoutCodes, &LayoutCode::code, code);
    return entry ? std::optional(entry->layoutNumber) : std::nullopt;
}

const char* layoutTypeName(int code) {
    const LayoutCode* entry = findBy(kLayoutCodes, &LayoutCode::code, code);
    // Null for an unknown code and for a standard one alike, which makes it a test for extra
    // layouts.
    return entry ? entry->extraTypeName : nullptr;
}

void passLayoutCodeToTemplate(CDocumentBase& document, CPageInfo& page) {
    CPageInfo* templatePage = document.getTemplatePage(page.templateInfo.number);
    if (!templatePage)
        return;
    // Both are references, because the exchange below changes the page as well as the template.
    int& pageCode = page.templateInfo.layoutCode;
    int& templateCode = templatePage->templateInfo.layoutCode;
    // A page with code 10 leaves 10 in the template and 50 in itself. A second call changes
    // nothing, since 50 has no type name and the template has its code. If two pages bring extra
    // codes to one template, the later one stays.
    if (layoutTypeName(pageCode))
        templateCode = std::exchange(pageCode, kPassedOnLayoutCode);
    else if (templateCode == kNoLayoutCode)
        templateCode = pageCode;
}

void TemplateMaps::registerFirstSlideLayout() {
    // The document must have this template page, as it is dereferenced directly.
    const PageTemplateInfo& layout = document_.getTemplatePage(kLayoutTemplate)->templateInfo;
    // The upper bound keeps the map sorted and puts an equal key behind those already there.
    layoutMap.insert(std::ranges::upper_bound(layoutMap, layout.orderKey, {}, &LayoutMapItem::key),
                     {.key = layout.orderKey, .templateNumber = kLayoutTemplate, .masterNumber = layout.masterNumber});

    // The count of 1 matches the entry just inserted, and `findLayoutTemplatePage` depends on it.
    MasterMapItem master{.templateNumber = layout.masterNumber, .layoutRefCount = 1};
    // Without a page for the master, its key stays 0.
    if (const CPageInfo* page = templatePageOf(master))
        master.key = page->templateInfo.orderKey;
    // Each call adds another master, even for the same template, so one call per save is enough.
    masterMap.push_back(master);
}

int TemplateMaps::layoutCount() const {
    int count = 0;
    for (const MasterMapItem& master : masterMap)
        count += master.layoutCount;
    return count;
}

int TemplateMaps::slideLayoutFileNumber() const {
    const LayoutMapItem* layout = findSlideLayoutEntry();
    // A file number of 0 means that no part has been made from the template.
    return layout && layout->fileNumber != 0 ? layout->fileNumber : kBlankLayoutNumber;
}

const CPageInfo* TemplateMaps::templatePageOf(const MasterMapItem& master) const {
    return document_.getTemplatePage(master.templateNumber);
}

const CPageInfo* TemplateMaps::findLayoutTemplatePage(const MasterMapItem& master, int layoutNumber, int fileNumber) {
    // With several layouts to a master, none is picked.
    LayoutMapItem* layout = master.layoutRefCount == 1 ? findFirstLayoutOfMaster(master) : nullptr;
    // A layout without a known code has no number, and an empty optional equals no number.
    if (!layout || layoutNumberOf(*layout) != layoutNumber)
        return nullptr;
    // `slideLayoutFileNumber` later reads this for the layout that the slides use.
    layout->fileNumber = fileNumber;
    return document_.getTemplatePage(layout->templateNumber);
}

int TemplateMaps::countExtraLayouts(const MasterMapItem& master) const {
    const auto isExtra = [&](const LayoutMapItem& layout) {
        return layout.masterNumber == master.templateNumber && layoutNumberOf(layout) == kExtraLayoutNumber;
    };
    // Entries are counted only when the flag is set, whatever the map holds.
    return master.hasExtraLayouts ? static_cast<int>(std::ranges::count_if(layoutMap, isExtra)) : 0;
}

bool TemplateMaps::hasLayoutEntry(int key, int fileNumber) const {
    return std::ranges::any_of(
        layoutMap, [&](const LayoutMapItem& layout) { return layout.key == key && layout.fileNumber == fileNumber; });
}

LayoutMapItem* TemplateMaps::findFirstLayoutOfMaster(const MasterMapItem& master) {
    // As the map is sorted by key, this is the master's layout with the lowest key.
    return findBy(layoutMap, &LayoutMapItem::masterNumber, master.templateNumber);
}

const LayoutMapItem* TemplateMaps::findSlideLayoutEntry() const {
    return findBy(layoutMap, &LayoutMapItem::templateNumber, kLayoutTemplate);
}

std::optional<int> TemplateMaps::layoutNumberOf(const LayoutMapItem& layout) const {
    const CPageInfo* page = document_.getTemplatePage(layout.templateNumber);
    return page ? layoutNumberOfCode(page->templateInfo.layoutCode) : std::nullopt;
}

}  // namespace lumvex::pptx
