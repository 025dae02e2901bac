/*
 * Turns the lines of a frame into DrawingML paragraphs and runs, as plain structures that are not
 * yet XML. One builder takes the lines in reading order and hands over its paragraphs at the end.
 * The order matters, because the builder remembers the last font name across runs and paragraphs
 * and compares the next one with it. The conversion of a font to run properties also serves
 * callers outside this builder.
 */
#include "pptx/slide_text.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/east_asian.h"

namespace lumvex::pptx {
namespace {

constexpr int kHundredthsPerPoint = 100;

/// So many spacers reach far below the largest slide. A damaged page could otherwise ask for tens of thousands.
constexpr int kMaxSpacersPerLine = 32;

/// By `ParaAlignment`.
constexpr const char* kAlignments[] = {"l", "r", "ctr", "just", "just", "just", "dist", "dist"};

// Wide characters beyond this position in a font's name go unnoticed.
constexpr int kScannedNameLength = 32;

bool hasEastAsianName(const CFontInfo& font) {
    return std::ranges::any_of(QStringView(font.name).left(std::min(font.name.size(), kScannedNameLength)),
                               [](QChar character) { return isEastAsianWide(character.unicode()); });
}

/// Twips as hundredths of a point, rounded to a whole point.
double wholePointSpacing(int twips) {
    // 250 twips are 12.5 points, which round to 13 and give 1300.
    return static_cast<double>(roundHalfAway(static_cast<float>(twips) / kTwipsPerPoint)) * kHundredthsPerPoint;
}

COgDMLParagraphPro createParagraphProps(const CParaAtt& attributes) {
    // As an unsigned number, a negative value becomes a huge one, so the single bounds check below
    // sends it to "ctr" as well.
    const auto alignment = static_cast<std::size_t>(attributes.getAlignment());
    const Emu indent = twipsToEmu(attributes.getFirstLineIndent());
    // DrawingML starts the first line at margin plus indent, so a negative indent has to be added
    // to the margin. A left indent of 100 twips with a first line of -200 gives a margin of 63500
    // + 127000 = 190500 EMU, and the first line starts at 63500.
    const Emu hanging = std::max<Emu>(-indent, 0);
    COgDMLParagraphPro properties{
        .leftMargin = std::clamp<Emu>(twipsToEmu(attributes.getLeftIndent()) + hanging, 0, kMaxTextMargin),
        .indent = indent,
        .defaultTabSize = twipsToEmu(attributes.getDefaultTabSize()),
        .alignment = alignment < std::size(kAlignments) ? kAlignments[alignment] : "ctr",
        .spaceBefore = wholePointSpacing(attributes.getSpaceBefore()),
        .spaceAfter = wholePointSpacing(attributes.getSpaceAfter()),
    };

    const double spacing = attributes.getLineSpacing();
    // Under any rule other than these two, the line spacing keeps its default.
    if (attributes.getLineSpacingRule() == LineSpacingRule::Exact) {
        properties.lineSpacing = wholePointSpacing(truncateToInt(spacing));
    } else if (attributes.getLineSpacingRule() == LineSpacingRule::Proportional) {
        // A single line of a slide is already six fifths of its font's size.
        properties.lineSpacing = std::trunc((spacing + 5) / 6 * 5) * kThousandthsPerPercent;
        // A spacing of 115 gives 120 / 6 * 5 = 100 percent. The flag also tells `addSpacersFor`
        // that the value is not a height.
        properties.lineSpacingInPercent = true;
    }
    return properties;
}

class TextBodyBuilder {
public:
    explicit TextBodyBuilder(const CDocumentBase& document) : document_(document) {}

    void addParagraph(const CLineInfo& item) {
        // These defaults remain when the document has no attributes for the line.
        COgDMLParagraph paragraph{.properties = COgDMLParagraphPro{}};
        if (const CParaAtt* attributes = document_.getParaAtt(item.getParaAttIndex()))
            paragraph.properties = createParagraphProps(*attributes);
        // Has to run before the paragraph is stored: the spacers must precede it, and the call
        // lowers the paragraph's own spacing.
        addSpacersFor(*paragraph.properties);

        const CTextAttrInfo* style = nullptr;
        for (const TextRun& run : item.getRuns()) {
            // Keeps the style of the run before, so that neighbours in equal styles end up in one
            // run.
            const CTextAttrInfo* previous = std::exchange(style, document_.getTextAttrInfo(run.attrIndex));
            // Text without a known style is left out. As `style` is now null, the next known style
            // opens a new run, so `back()` below always has a run to refer to.
            if (!style)
                continue;
            if (!previous || *previous != *style)
                paragraph.runs.push_back(createRun(*style));
            paragraph.runs.back().text += run.text;
            // Set only after `createRun`, which compares the new font with the name of the run
            // before.
            lastFontName_ = style->name;
        }
        // After a last run with a known style the font name is unchanged, so the end mark gets a
        // name only when it falls back to the document's first style.
        paragraph.endRunProperties = createEndParagraphRunProps(style);
        paragraphs_.push_back(std::move(paragraph));
    }

    // Leaves the builder without paragraphs, so it is called once, after the last line.
    std::vector<COgDMLParagraph> takeParagraphs() { return std::move(paragraphs_); }

private:
    /// Moves the height that one line cannot have into empty paragraphs before it.
    void addSpacersFor(COgDMLParagraphPro& properties) {
        if (properties.lineSpacingInPercent)
            return;
        // A height of two and a half times the limit yields two spacers, and the paragraph keeps
        // the remaining half.
        for (int count = 0; count < kMaxSpacersPerLine && properties.lineSpacing > kMaxTextSpacing; ++count) {
            COgDMLParagraphPro spacer = properties;
            spacer.lineSpacing = kMaxTextSpacing;
            // The space after belongs to the paragraph itself, not to its spacers.
            spacer.spaceAfter = 0;
            paragraphs_.push_back({.properties = spacer, .endRunProperties = createEndParagraphRunProps(nullptr)});
            properties.lineSpacing -= kMaxTextSpacing;
            // The first spacer has already copied the space before. Without this reset, each
            // further spacer and the paragraph would add it again.
            properties.spaceBefore = 0;
        }
    }

    // The name is empty until the first run is done, so the first font of a frame does not count
    // as a change.
    bool changesFont(const CFontInfo& font) const { return !lastFontName_.isEmpty() && lastFontName_ != font.name; }

    /// A run that still awaits its text.
    COgDMLTextRun createRun(const CFontInfo& font) const {
        COgDMLTextRunPro properties = runPropertiesOf(font);
        properties.lang = "en-US";
        properties.altLang = "ko-KR";
        properties.latin = COgDMLFont{font.name};
        // `createRun` leaves `ea` unset while the font stays the same and its name has no wide
        // characters.
        if (changesFont(font) || hasEastAsianName(font))
            properties.ea = properties.latin;
        return {.properties = std::move(properties)};
    }

    /// A paragraph without a last run ends in the document's first style.
    COgDMLTextRunPro createEndParagraphRunProps(const CFontInfo* lastRun) const {
        const CFontInfo* font = lastRun ? lastRun : document_.getTextAttrInfo(0);
        // A document without any style yields default properties.
        if (!font)
            return {};
        COgDMLTextRunPro properties = runPropertiesOf(*font);
        if (changesFont(*font))
            properties.latin = properties.ea = COgDMLFont{font->name};
        return properties;
    }

    // Held by reference, so the document has to outlive the builder.
    const CDocumentBase& document_;
    std::vector<COgDMLParagraph> paragraphs_;
    QString lastFontName_;
};

}  // namespace

COgDMLTextBody createFrameTextBody(const CDocumentBase& document, const CFrameInfo& frame) {
    TextBodyBuilder builder(document);
    for (const CLineInfo& item : frame.getLines())
        builder.addParagraph(item);
    return {
        .bodyProperties =
            {.wrap = "none", .leftInset = 0, .topInset = 0, .rightInset = 0, .bottomInset = 0, .anchor = "t"},
        .listStyle = COgDMLListStyle{},
        .paragraphs = builder.takeParagraphs(),
    };
}

// Callers add the name themselves, because they differ in the scripts they set it for.
COgDMLTextRunPro runPropertiesOf(const CFontInfo& font) {
    return {
        .size = clampFontSize(fontSizeInUnits(font.size, kHundredthsPerPoint)),
        .underline = font.flags.underline ? "sng" : "",
        .italic = font.flags.italic,
        .bold = font.flags.bold,
        .strike = font.flags.strike,
        .color = font.color,
    };
}

}  // namespace lumvex::pptx
