/*
 * Writes the slide layout parts of each master from constant tables, and the relationships that
 * tie each layout to its master. A table row gives a type, a name and placeholders, and the shared
 * date, footer and slide number follow those. writeSlideLayouts walks the masters in map order,
 * hands out file numbers and ids from two running counters, and stores the resulting ranges in the
 * map items. writeSlideLayoutRels reads those ranges back, so it has to run afterwards.
 */
#include "pptx/slide_layouts.h"

#include <algorithm>
#include <span>
#include <string>

#include "pptx/parts.h"
#include "pptx/placeholder.h"
#include "pptx/shape_tree.h"

namespace lumvex::pptx {
namespace {

using enum Prompt;
using enum LevelStyle::Ink;

/// The lowest id that a master may have. Masters and layouts share the ids from here on.
constexpr std::uint32_t kFirstMasterId = 0x80000000;

/// Nine levels without bullets, each further in than the one before.
constexpr ListStyle steppedList(std::array<int, 4> sizes, LevelStyle level = {}) {
    // These two are set over whatever the caller passes in, so an indent given by a caller is
    // lost, while alignment, ink and weight come through.
    level.indent = 0;
    level.noBullet = true;
    return {.everyLevel = level, .nineLevels = true, .steppedMargin = true, .sizes = sizes};
}

/// Nine levels that keep the master's bullets.
constexpr ListStyle bulletedList(std::array<int, 4> sizes) {
    return {.everyLevel = {.margin = 0, .tabSize = 0}, .nineLevels = true, .sizes = sizes};
}

// Placeholders keep these styles by address, and a null address means no list style, so they have
// to stay at namespace scope. The subtitle passes no sizes, which leaves all four at 0.
constexpr ListStyle kSubtitleStyle = steppedList({}, {.alignment = "ctr", .ink = Black});
constexpr ListStyle kSectionTitleStyle{
    {.alignment = "l", .noBullet = true, .size = 4000, .bold = true, .capitals = true}};
constexpr ListStyle kSectionTextStyle = steppedList({2000, 1800, 1600, 1400}, {.ink = Black});
constexpr ListStyle kHalfContentStyle = bulletedList({2800, 2400, 2000, 1800});
constexpr ListStyle kComparisonTitleStyle{{.margin = 0, .tabSize = 0}};
constexpr ListStyle kComparisonHeadingStyle = steppedList({2400, 2000, 1800, 1600}, {.bold = true});
constexpr ListStyle kComparisonContentStyle = bulletedList({2400, 2000, 1800, 1600});
constexpr ListStyle kCaptionTitleStyle{{.alignment = "l", .size = 2000, .bold = true}};
constexpr ListStyle kCaptionedContentStyle = bulletedList({3200, 2800, 2400, 2000});
constexpr ListStyle kCaptionStyle = steppedList({1400, 1200, 1000, 900});
constexpr ListStyle kPictureStyle = steppedList({3200, 2800, 2400, 2000});

// clang-format off
constexpr Placeholder kTitleSlide[] = {
    {.name = "Title 1", .type = "ctrTitle",
     .box = {{685800, 2130425, 7772400, 1470025}}, .prompt = Title},
    {.name = "Subtitle 2", .type = "subTitle", .index = 1,
     .box = {{1371600, 3886200, 6400800, 1752600}}, .listStyle = &kSubtitleStyle, .prompt = Subtitle},
};
constexpr Placeholder kTitleAndContent[] = {
    {.name = "Title 1", .type = "title", .prompt = Title},
    {.name = "Content Placeholder 2", .index = 1, .prompt = FiveLevels},
};
// A box is left, top, width and height. The text stands above the title here: it ends at 2906713 +
// 1500187 = 4406900, where the title starts. Anchoring the text to the bottom and the title to the
// top keeps them together at that edge.
constexpr Placeholder kSectionHeader[] = {
    {.name = "Title 1", .type = "title",
     .box = {{722313, 4406900, 7772400, 1362075}}, .anchor = "t", .listStyle = &kSectionTitleStyle, .prompt = Title},
    {.name = "Text Placeholder 2", .type = "body", .index = 1,
     .box = {{722313, 2906713, 7772400, 1500187}}, .anchor = "b", .listStyle = &kSectionTextStyle, .prompt = OneLevel},
};
// The left half ends at 457200 + 4038600 = 4495800, which leaves 152400 before the right one. That
// one ends at 8686800, level with the right edge of the master's title.
constexpr Placeholder kTwoContent[] = {
    {.name = "Title 1", .type = "title", .prompt = Title},
    {.name = "Content Placeholder 2", .size = "half", .index = 1,
     .box = {{457200, 1600200, 4038600, 4525963}}, .listStyle = &kHalfContentStyle, .prompt = FiveLevels},
    {.name = "Content Placeholder 3", .size = "half", .index = 2,
     .box = {{4648200, 1600200, 4038600, 4525963}}, .listStyle = &kHalfContentStyle, .prompt = FiveLevels},
};
// Each heading ends at 1535113 + 639762 = 2174875, the top of the content beneath it, and is
// anchored to the bottom so that a short heading rests on its content. The indexes tell the
// placeholders apart, so they must stay distinct within the layout.
constexpr Placeholder kComparison[] = {
    {.name = "Title 1", .type = "title", .index = 0, .listStyle = &kComparisonTitleStyle, .prompt = Title},
    {.name = "Text Placeholder 2", .type = "body", .index = 1,
     .box = {{457200, 1535113, 4040188, 639762}}, .anchor = "b", .listStyle = &kComparisonHeadingStyle,
     .prompt = OneLevel},
    {.name = "Content Placeholder 3", .size = "half", .index = 2,
     .box = {{457200, 2174875, 4040188, 3951288}}, .listStyle = &kComparisonContentStyle, .prompt = FiveLevels},
    {.name = "Text Placeholder 4", .type = "body", .size = "quarter", .index = 3,
     .box = {{4645025, 1535113, 4041775, 639762}}, .anchor = "b", .listStyle = &kComparisonHeadingStyle,
     .prompt = OneLevel},
    {.name = "Content Placeholder 5", .size = "quarter", .index = 4,
     .box = {{4645025, 2174875, 4041775, 3951288}}, .listStyle = &kComparisonContentStyle, .prompt = FiveLevels},
};
// Used twice in kLayouts, for the title-only layout and for the extra one, so a placeholder added
// here appears in both.
constexpr Placeholder kTitleOnly[] = {
    {.name = "Title1", .type = "title", .prompt = Title},
};
constexpr Placeholder kContentWithCaption[] = {
    {.name = "Title1", .type = "title", .index = 0,
     .box = {{457200, 273050, 3008313, 1162050}}, .anchor = "b", .listStyle = &kCaptionTitleStyle, .prompt = Title},
    {.name = "Content Placeholder 2", .type = "pic", .index = 1,
     .box = {{3575050, 273050, 5111750, 5853113}}, .listStyle = &kCaptionedContentStyle, .prompt = FiveLevels},
    {.name = "Text Placeholder 3", .type = "body", .size = "half", .index = 2,
     .box = {{457200, 1435100, 3008313, 4691063}}, .listStyle = &kCaptionStyle, .prompt = OneLevel},
};
constexpr Placeholder kPictureWithCaption[] = {
    {.name = "Title1", .type = "title", .index = 0,
     .box = {{1792288, 4800600, 5486400, 566738}}, .anchor = "b", .listStyle = &kCaptionTitleStyle, .prompt = Title},
    {.name = "Picture PlaceHolder 2", .type = "pic", .index = 1,
     .box = {{1792288, 612775, 5486400, 4114800}}, .listStyle = &kPictureStyle},
    {.name = "Text Placeholder 3", .type = "body", .size = "half", .index = 2,
     .box = {{1792288, 5367338, 5486400, 804862}}, .listStyle = &kCaptionStyle, .prompt = OneLevel},
};
constexpr Placeholder kTitleAndVerticalText[] = {
    {.name = "Title1", .type = "title", .prompt = Title},
    {.name = "Vertical Text Placeholder 2", .type = "body", .vertical = true, .index = 1, .prompt = FiveLevels},
};
constexpr Placeholder kVerticalTitleAndText[] = {
    {.name = "Vertical Title1", .type = "title", .vertical = true, .index = 0,
     .box = {{6629400, 274638, 2057400, 5851525}}, .prompt = Title},
    {.name = "Vertical Text Placeholder 2", .type = "body", .vertical = true, .index = 1,
     .box = {{457200, 274638, 6019800, 5851525}}, .prompt = FiveLevels},
};

/// Every layout ends with these. Their names get their number in the layout.
constexpr Placeholder kCommonPlaceholders[] = {
    {.name = "Date Placeholder", .type = "dt", .size = "half", .index = 10,
     .prompt = Date, .fieldId = "{4E2A0640-D55D-49AB-BE71-95CE015E007B}"},
    {.name = "Footer Placeholder", .type = "ftr", .size = "quarter", .index = 11},
    {.name = "Slide Number Placeholder", .type = "sldNum", .size = "quarter", .index = 12,
     .prompt = SlideNumber, .fieldId = "{0A2ECFA0-BEA7-45D1-BB8F-060EF80CCB2E}"},
};
// clang-format on

struct Layout {
    const char* type = nullptr;
    // Used only when the layout has no template page.
    const char* name = nullptr;
    std::span<const Placeholder> placeholders{};
};

/// By layout number, from 1. The last is the extra layout, which takes its type from its template page.
constexpr Layout kLayouts[kExtraLayoutNumber] = {
    {"title", "Title Slide", kTitleSlide},
    {"obj", "Title and Content", kTitleAndContent},
    {"secHead", "Section Header", kSectionHeader},
    {"twoObj", "Two Content", kTwoContent},
    {"twoTxTwoObj", "Comparison", kComparison},
    {"titleOnly", "Title Only", kTitleOnly},
    {"blank", "Blank"},
    {"objTx", "Content with Caption", kContentWithCaption},
    {"picTx", "Picture with Caption", kPictureWithCaption},
    {"vertTx", "Title and Vertical Text", kTitleAndVerticalText},
    {"vertTitleAndTx", "Vertical Title and Text", kVerticalTitleAndText},
    {nullptr, nullptr, kTitleOnly},
};

void writeLayoutPlaceholders(COgXmlElement& tree, const Layout& layout) {
    // One styled placeholder is enough to choose the host for the whole layout, the common
    // placeholders included. For the blank layout the span is empty, so any_of gives false and the
    // host is the one without list styles.
    const bool styled = std::ranges::any_of(layout.placeholders, &Placeholder::listStyle);
    const PlaceholderHost host = styled ? PlaceholderHost::Layout : PlaceholderHost::LayoutWithoutListStyles;
    int number = 0;
    for (const Placeholder& placeholder : layout.placeholders)
        writePlaceholderShape(tree, ++number, placeholder, host);
    // Taken by value, since the table is constant and the name changes. Numbering goes on from the
    // layout's own placeholders: after two of them come "Date Placeholder 3", "Footer Placeholder
    // 4" and "Slide Number Placeholder 5".
    for (Placeholder placeholder : kCommonPlaceholders) {
        const std::string name = std::string(placeholder.name) + ' ' + std::to_string(++number);
        // The placeholder only views this string, which therefore has to live until the shape is
        // written.
        placeholder.name = name;
        writePlaceholderShape(tree, number, placeholder, host);
    }
}

/// `page` is the template page that the layout is made from, if any.
void writeSlideLayout(COgXmlPackage& package, int fileNumber, const Layout& layout, const CPageInfo* page) {
    // A type from the table wins over the page's. With neither, the type stays null and the layout
    // is marked as drawn by the user instead.
    const char* type = !layout.type && page ? layoutTypeName(page->templateInfo.layoutCode) : layout.type;
    const bool hidesMaster = page && !page->templateInfo.showMasterShapes;
    writePart(package, {PptxPartKind::SlideLayout, fileNumber}, "p:sldLayout", [&](COgXmlElement& root) {
        root.addAttributes({{"showMasterSp", onlyIf(hidesMaster, false)},
                            {"type", type},
                            {"preserve", true},
                            {"userDrawn", onlyIf(!type)}});
        // A template page changes the name but not the placeholders: layout 2 made from a page is
        // called "Blank" yet keeps its title and content.
        writeLayoutPlaceholders(addShapeTree(root.add("p:cSld", {{"name", page ? "Blank" : layout.name}})), layout);
        writeColorMapOverride(root);
    });
}

/// Writes the standard layouts, then the extra ones, and returns how many that makes.
int writeMasterLayouts(COgXmlPackage& package, TemplateMaps& maps, const MasterMapItem& master) {
    const int count = kStandardLayoutCount + maps.countExtraLayouts(master);
    for (int index = 0; index < count; ++index) {
        // Numbers past the end of the table all land on its last entry, so the extra layouts share
        // that entry while their file numbers go on rising. With 12 entries, index 13 gives
        // min(14, 12) = 12.
        const int layoutNumber = std::min(index + 1, kExtraLayoutNumber);
        const int fileNumber = master.firstFileNumber + index;
        writeSlideLayout(package, fileNumber, kLayouts[layoutNumber - 1],
                         maps.findLayoutTemplatePage(master, layoutNumber, fileNumber));
    }
    return count;
}

void writeSlideLayoutRelsPart(COgXmlPackage& package, int fileNumber, int masterNumber) {
    Relationships relationships(Part{PptxPartKind::SlideLayout, fileNumber});
    relationships.add({PptxPartKind::SlideMaster, masterNumber});
    relationships.write(package);
}

}  // namespace

void writeSlideLayouts(COgXmlPackage& package, TemplateMaps& maps) {
    int nextFileNumber = 1;
    std::uint32_t nextLayoutId = kFirstMasterId;
    for (MasterMapItem& master : maps.masterMap) {
        // Set before writeMasterLayouts runs, because that reads it to number the files.
        master.firstFileNumber = nextFileNumber;
        master.firstId = nextLayoutId;
        master.layoutCount = writeMasterLayouts(package, maps, master);
        nextFileNumber += master.layoutCount;
        // The one added is for the master's own id, firstId, which its layouts follow. With 11
        // layouts the first master spans 0x80000000 to 0x8000000B, and the next starts at
        // 0x8000000C.
        nextLayoutId += master.layoutCount + 1;
    }
}

// Layout files are numbered on through all masters, so the owner is found by walking the stored
// ranges: with 11 layouts to a master, file 12 belongs to master 2.
void writeSlideLayoutRels(COgXmlPackage& package, const TemplateMaps& maps) {
    for (int masterNumber = 0; const MasterMapItem& master : maps.masterMap) {
        ++masterNumber;
        for (int index = 0; index < master.layoutCount; ++index)
            writeSlideLayoutRelsPart(package, master.firstFileNumber + index, masterNumber);
    }
}

}  // namespace lumvex::pptx
