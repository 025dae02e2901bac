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

/// Nine levels without bullets, each further in than the one before.
constexpr ListStyle steppedList(std::array<int, 4> sizes, LevelStyle level = {}) {
    level.indent = 0;
    level.noBullet = true;
    return {.everyLevel = level, .nineLevels = true, .steppedMargin = true, .sizes = sizes};
}

/// Nine levels that keep the master's bullets.
constexpr ListStyle bulletedList(std::array<int, 4> sizes) {
    return {.everyLevel = {.margin = 0, .tabSize = 0}, .nineLevels = true, .sizes = sizes};
}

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
constexpr Placeholder kSectionHeader[] = {
    {.name = "Title 1", .type = "title",
     .box = {{722313, 4406900, 7772400, 1362075}}, .anchor = "t", .listStyle = &kSectionTitleStyle, .prompt = Title},
    {.name = "Text Placeholder 2", .type = "body", .index = 1,
     .box = {{722313, 2906713, 7772400, 1500187}}, .anchor = "b", .listStyle = &kSectionTextStyle, .prompt = OneLevel},
};
constexpr Placeholder kTwoContent[] = {
    {.name = "Title 1", .type = "title", .prompt = Title},
    {.name = "Content Placeholder 2", .size = "half", .index = 1,
     .box = {{457200, 1600200, 4038600, 4525963}}, .listStyle = &kHalfContentStyle, .prompt = FiveLevels},
    {.name = "Content Placeholder 3", .size = "half", .index = 2,
     .box = {{4648200, 1600200, 4038600, 4525963}}, .listStyle = &kHalfContentStyle, .prompt = FiveLevels},
};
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
    const char* name = nullptr;
    std::span<const Placeholder> placeholders{};
    std::optional<int> code{};  ///< by which a template page names it
};

constexpr Layout kLayouts[kLayoutCount] = {
    {"title", "Title Slide", kTitleSlide, 0},
    {"obj", "Title and Content", kTitleAndContent, 1},
    {"secHead", "Section Header", kSectionHeader},
    {"twoObj", "Two Content", kTwoContent, 8},
    {"twoTxTwoObj", "Comparison", kComparison},
    {"titleOnly", "Title Only", kTitleOnly, 7},
    {"blank", "Blank", {}, kBlankLayoutCode},
    {"objTx", "Content with Caption", kContentWithCaption},
    {"picTx", "Picture with Caption", kPictureWithCaption},
    {"vertTx", "Title and Vertical Text", kTitleAndVerticalText},
    {"vertTitleAndTx", "Vertical Title and Text", kVerticalTitleAndText, 17},
};

std::optional<int> layoutNumberOfCode(int code) {
    const Layout* layout = std::ranges::find(kLayouts, code, &Layout::code);
    return layout != std::end(kLayouts) ? std::optional<int>(layout - kLayouts + 1) : std::nullopt;
}

void writeLayoutPlaceholders(COgXmlElement& tree, const Layout& layout) {
    const bool styled = std::ranges::any_of(layout.placeholders, &Placeholder::listStyle);
    const PlaceholderHost host = styled ? PlaceholderHost::Layout : PlaceholderHost::LayoutWithoutListStyles;
    int number = 0;
    for (const Placeholder& placeholder : layout.placeholders)
        writePlaceholder(tree, ++number, placeholder, host);
    for (Placeholder placeholder : kCommonPlaceholders) {
        const std::string name = std::string(placeholder.name) + ' ' + std::to_string(++number);
        placeholder.name = name;
        writePlaceholder(tree, number, placeholder, host);
    }
}

}  // namespace

int slideLayoutNumber(const CDocumentBase& document) {
    const int code = document.getTemplatePage(kLayoutTemplate)->templateInfo.layoutCode;
    return layoutNumberOfCode(code).value_or(*layoutNumberOfCode(kBlankLayoutCode));
}

void writeSlideLayouts(COgXmlPackage& package, const CDocumentBase& document) {
    const PageTemplateInfo& info = document.getTemplatePage(kLayoutTemplate)->templateInfo;
    for (int number = 0; const Layout& layout : kLayouts) {
        writePart(package, {Part::Kind::SlideLayout, ++number}, "p:sldLayout", [&](COgXmlElement& root) {
            const bool hidesMaster = layout.code == info.layoutCode && !info.showMasterShapes;
            root.addAttributes(
                {{"showMasterSp", onlyIf(hidesMaster, false)}, {"type", layout.type}, {"preserve", true}});
            writeLayoutPlaceholders(addShapeTree(root.add("p:cSld", {{"name", layout.name}})), layout);
            writeColorMapOverride(root);
        });
    }
}

void writeSlideLayoutRels(COgXmlPackage& package) {
    for (int number = 1; number <= kLayoutCount; ++number) {
        Relationships relationships(Part{Part::Kind::SlideLayout, number});
        relationships.add(kMasterPart);
        relationships.write(package);
    }
}

}  // namespace lumvex::pptx
