#include "facade/paragraph_builder.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/characters.h"
#include "base/font_tables.h"
#include "base/known_faces.h"
#include "base/stand_in_widths.h"
#include "base/units.h"
#include "base/word_gaps.h"
#include "model/column_gutters.h"

namespace lumvex {
namespace {

constexpr double kTextDpi = 300;
/// How far one tab takes the text: a shade under `kDefaultTabSize`.
constexpr double kTabPoints = 1.1995968;
constexpr double kTabPixels = kTextDpi * kTabPoints / kPointsPerInch;
/// A line that begins further than this from the text before it gets a stop of its own: about the space between two
/// columns.
constexpr double kStopGapPixels = kTextDpi * 8 / kPointsPerInch;
/// A filler ends this many twips early, and is left out unless it is higher than that.
constexpr float kFillerSlack = 20;
/// A face whose letters the PDF sets narrower than this share of the stand-ins' widths for them is a condensed one. A
/// reader that lacks it sets the text in a broad face of its own, and how far that carries the line the PDF cannot
/// tell. Halfway between the narrowest common text face, a Times in bold at 0.74 of the stand-ins, and the widest of
/// the condensed ones, an Arial Narrow at 0.70.
constexpr double kCondensedShare = 0.72;
/// A face is judged on at least so many ems of its letters in a row, about six: on a letter or two alone, as in a
/// formula, the design of a face weighs more than its width.
constexpr double kLeastJudgedEms = 3.5;
/// The width of a space in ems, about that of the common faces, by which gaps within a column are counted in spaces.
constexpr double kSpaceEms = 0.28;
/// The size of a space that only marks where a word ends: the least that slides set, a quarter of a point wide.
constexpr float kLeastSpaceBreakPoints = 1;

double standInEms(const TextSpan& span, QChar character) {
    if (character.isLowSurrogate())
        return 0;  // the pair counts once, by its first half
    const StandInWidth width = standInWidthOf(character.unicode());
    const double ems = width.emsIn(span.bold);
    // A reader's monospaced stand-in sets even the narrowest letter on its pitch.
    return span.generic == GenericFamily::Monospace && width.pitched ? std::max(ems, kStandInPitch) : ems;
}

/// True when readers know the span's face by its name, or by that of a family that it shares its widths with: they
/// have it, or a face made to its widths.
bool isInKnownFace(const TextSpan& span) {
    return fontClassOf(span.fontName, -1) >= 0 || !knownMetricTwin(span.fontName).isEmpty();
}

/// True when the row holds a face that readers know by no name and that the PDF sets condensed: the advances that it
/// gives the face's letters and digits come to less than `kCondensedShare` of the stand-ins' widths for the same
/// characters, over all of the row's text in that face.
bool holdsUnknownCondensedFace(const FlowRow& row) {
    struct Face {
        const TextSpan* span;  ///< the first span in the face
        double advances = 0;
        double ems = 0;  ///< in pixels at the span's size
    };
    std::vector<Face> faces;
    for (const FlowRun& run : row.runs) {
        const TextSpan& span = run.span;
        if (isInKnownFace(span) || !(span.fontSize > 0))
            continue;
        // Without a box for each character, the span is judged whole, where the stand-ins measure all of it.
        const bool hasCharBoxes = span.charBoxes.size() == span.text.size();
        double advances = hasCharBoxes ? 0 : span.box.width();
        double ems = 0;
        for (int i = 0; i < span.text.size(); ++i) {
            const QChar character = span.text[i];
            const bool measured = standInWidthOf(character.unicode()).kind == StandInKind::Measured;
            // Only letters and digits tell a face's width: the signs differ from face to face whatever their width,
            // and a glyph that the PDF sets without moving on is a mark, such as a dot of a drawing.
            if (hasCharBoxes) {
                if (!measured || !character.isLetterOrNumber() || span.charBoxes[i].width() <= 0)
                    continue;
                advances += span.charBoxes[i].width();
            } else if (!measured && !character.isLowSurrogate()) {
                ems = 0;
                break;
            }
            ems += standInEms(span, character);
        }
        if (!(ems > 0))
            continue;
        const auto same = [&span](const Face& face) {
            return face.span->fontName == span.fontName && face.span->bold == span.bold &&
                   face.span->italic == span.italic;
        };
        auto face = std::ranges::find_if(faces, same);
        if (face == faces.end())
            face = faces.insert(faces.end(), Face{&span});
        face->advances += advances;
        face->ems += ems * span.fontSize * kTextDpi / kPointsPerInch;
    }
    return std::ranges::any_of(faces, [](const Face& face) {
        const double pixelsPerEm = face.span->fontSize * kTextDpi / kPointsPerInch;
        return face.ems >= kLeastJudgedEms * pixelsPerEm && face.advances < kCondensedShare * face.ems;
    });
}

}  // namespace

ParagraphBuilder::ParagraphBuilder(CDocumentBase& document, CFrameInfo& frame, const ParagraphRules& rules, int top)
    : document_(document),
      frame_(frame),
      rules_(rules),
      stack_(static_cast<float>(twipsOf(top)), rules.minHeight, rules.lineStep) {}

void ParagraphBuilder::addRows(const QList<TextLine>& lines, const QList<GridCell>& cells) {
    const std::vector<FlowRow> rows = collectFlowRows(lines, cells, kTextDpi);
    const int count = static_cast<int>(rows.size());
    const auto partsOf = [&](int index, const GutterRules& gutters) {
        const FlowRow* above = index > 0 ? &rows[index - 1] : nullptr;
        const FlowRow* below = index + 1 < count ? &rows[index + 1] : nullptr;
        return columnPartsOf(rows[index], above, below, kTextDpi, gutters);
    };
    if (rules_.boxesAtGaps) {
        for (int index = 0; index < count; ++index)
            addRowInBoxes(partsOf(index, {}), index);
        return;
    }
    // Where the frame's rows show their columns, a column's line beside a heading or beside the other column's blank
    // starts its column too, above the rows that show it as well as below them.
    frameColumns_ = frameColumnsOf(rows, partsOf);
    for (int index = 0; index < count; ++index)
        addRowInColumns(rows[index], partsOf(index, {.onlyByNeighbours = true, .columns = &frameColumns_}), index);
}

/// The columns after the first that the rows of the frame show by themselves and their neighbours, where they begin
/// and how far the text before them reaches.
template <typename PartsOf>
FrameColumns ParagraphBuilder::frameColumnsOf(const std::vector<FlowRow>& rows, const PartsOf& partsOf) {
    struct Start {
        int left;
        int lastRow;
        int textRight;
    };
    ColumnBoxes<Start> starts;
    const FrameColumns none;
    for (int index = 0; index < static_cast<int>(rows.size()); ++index) {
        const auto standsAt = [&](int left) { return starts.reaching(left, index) != nullptr; };
        const std::vector<std::span<const FlowRun>> gutterParts = partsOf(index, {.onlyByNeighbours = true});
        const std::vector<std::span<const FlowRun>> parts = textColumnsOf(gutterParts, standsAt, none);
        for (std::size_t i = 1; i < parts.size(); ++i) {
            const int left = std::max(parts[i].front().span.box.left, 0);
            const int textRight = parts[i - 1].back().span.box.right;
            // A column of page numbers or of short cells is no column of the frame, even where several of its cells
            // make a part as wide as a column of text.
            const auto opening = std::ranges::find(gutterParts, parts[i].data(), &std::span<const FlowRun>::data);
            if (Start* start = starts.reaching(left, index)) {
                start->lastRow = index;
                start->textRight = std::max(start->textRight, textRight);
            } else if (opening != gutterParts.end() && isTextColumnWide(*opening)) {
                starts.add({left, index, textRight});
            }
        }
    }
    std::vector<FrameColumns::Column> columns;
    for (const Start& start : starts.all())
        columns.push_back({start.left, start.textRight});
    return FrameColumns(std::move(columns));
}

void ParagraphBuilder::fillTo(int bottom) {
    const float end = static_cast<float>(twipsOf(bottom)) - kFillerSlack;
    if (end - stack_.bottom() > kFillerSlack)
        flushParagraph(frame_, {}, stack_.fillTo(end));
}

double ParagraphBuilder::twipsOf(double pixels) const {
    return pixels * rules_.scale * kTwipsPerInch / kTextDpi;
}

int ParagraphBuilder::wholeTwipsOf(int pixels) const {
    return truncateToInt(twipsOf(pixels));
}

/// Only a gap wider than a word space takes tabs; a paragraph's indent takes its first text to where it stands. Text
/// can stand miles beside its page, so the tabs end at the page's edge. Beyond it, one tab keeps two runs apart.
int ParagraphBuilder::tabsBefore(const FlowRun& run) const {
    if (run.kind != FlowGap::Wide)
        return 0;
    const double pageWidth = document_.currentPage->getWidth() * kTextDpi / kTwipsPerInch;
    const double room = pageWidth - std::max(run.span.box.left - run.gap, 0) * rules_.scale;
    return truncateToInt(std::min(run.gap * rules_.scale, std::max(room, kTabPixels)) / kTabPixels);
}

/// A stop where each line of the row begins after a gap of at least one default stop. Nothing when a line has such a
/// gap within it: a stop clears the default ones left of it, and where the reader's font sets the text before a stop
/// wider, the tab runs on to the next stop, which may lie a column further. Nothing either when the paragraph has too
/// few slots, or when the stops do not lie apart from left to right within the page.
std::optional<std::vector<int>> ParagraphBuilder::tabStopsOf(const FlowRow& row) const {
    std::vector<int> stops;
    const int pageWidth = document_.currentPage->getWidth();
    for (const FlowRun& run : row.runs) {
        // Where the gap is narrower than one default stop, the run follows the text before it without a tab.
        if (tabsBefore(run) == 0)
            continue;
        if (!run.startsLine)
            return std::nullopt;
        // Lines so close that a font a shade wider would carry the tab past the stop are left to the default ones.
        if (run.gap * rules_.scale < kStopGapPixels)
            return std::nullopt;
        const int position = truncateToInt(twipsOf(run.span.box.left));
        if (position <= (stops.empty() ? 0 : stops.back()) || position >= pageWidth ||
            stops.size() == CParaAtt::kMaxTabs)
            return std::nullopt;
        stops.push_back(position);
    }
    return stops;
}

int ParagraphBuilder::textAttrOf(const TextSpan& span, std::optional<float> size) {
    CFontInfo font = fontOf(span);
    font.size = size.value_or(static_cast<float>(font.size * rules_.scale));
    return document_.addTextAttr({font});
}

/// Words that the page sets a word space apart keep a space between them, and text of one style stays one run.
void ParagraphBuilder::addRun(CLineInfo& paragraph, const FlowRun& run, bool atStop) {
    const int attributes = textAttrOf(run.span);
    if (run.kind == FlowGap::Margin) {
        paragraph.addRun(attributes, run.span.text);
        return;
    }
    if (run.kind == FlowGap::Wide) {
        if (run.gap > 0) {
            const int tabs = atStop ? std::min(tabsBefore(run), 1) : tabsBefore(run);
            paragraph.addRun(run.startsLine ? rules_.defaultTextAttr : attributes, QString(tabs, u'\t'));
        }
        paragraph.addRun(attributes, run.span.text);
        return;
    }
    if (run.kind == FlowGap::WordSpace) {
        // The space goes with the word after it, unless only that word is underlined.
        const int before = paragraph.getRunAttr(paragraph.getRunCount() - 1);
        const CTextAttrInfo* previous = document_.getTextAttrInfo(before);
        const bool underlinedAfter = run.span.underline && previous && !previous->isUnderline();
        paragraph.extendRun(underlinedAfter ? before : attributes, QStringLiteral(" "));
    }
    if (run.kind == FlowGap::ScriptBreak && rules_.leastSpaceBreaks)
        paragraph.extendRun(textAttrOf(run.span, kLeastSpaceBreakPoints), QStringLiteral(" "));
    else if (run.kind == FlowGap::ScriptBreak)
        paragraph.extendRun(attributes, QString(QChar(kZeroWidthSpace)));
    paragraph.extendRun(attributes, run.span.text);
}

void ParagraphBuilder::addRowWithTabs(const FlowRow& row) {
    const std::optional<std::vector<int>> stops = rules_.stopsAtRuns ? tabStopsOf(row) : std::nullopt;
    CLineInfo paragraph;
    for (const FlowRun& run : row.runs)
        addRun(paragraph, run, stops.has_value());
    const ParagraphStack::Placement placement =
        stack_.place(static_cast<float>(wholeTwipsOf(row.top)), static_cast<float>(wholeTwipsOf(row.bottom)));
    if (placement.spacer)
        flushParagraph(frame_, {}, *placement.spacer);
    CParaAtt attributes = placement.paragraph;
    for (const int stop : stops.value_or(std::vector<int>{}))
        attributes.insertTab(stop, 0, TabKind::Left);
    attributes.leftIndent = leftIndentOf(row);
    attributes.rightIndent = rightIndentFor(row, stops);
    flushParagraph(frame_, std::move(paragraph), attributes);
}

/// The first column of the row stays in the frame unless a column box lies at its start, and keeps its tabs there; each
/// later column goes into the column box at its start, or into a new one. A row without a gutter is as it always was.
void ParagraphBuilder::addRowInColumns(const FlowRow& row, const std::vector<std::span<const FlowRun>>& gutterParts,
                                       int index) {
    const std::vector<std::span<const FlowRun>> parts = textColumnsOf(
        gutterParts, [&](int left) { return columnFor(left, index) != nullptr; }, frameColumns_);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::span<const FlowRun> part = parts[i];
        const int left = std::max(part.front().span.box.left, 0);
        ColumnBox* column = columnFor(left, index);
        if (!column && i == 0) {
            if (parts.size() == 1)
                addRowWithTabs(row);
            else
                addRowWithTabs(rowOf(part));
            continue;
        }
        // A box opens where its column of the frame begins, so that the column's lines that begin further left than an
        // indented first one join it too.
        addPartInBox(column ? *column : openColumn(frameColumns_.leftmostReaching(left), wholeTwipsOf(rowOf(part).top)),
                     part, index);
    }
}

/// Of the parts of a row, those that are columns of text. The gap after a part narrower than `kTextColumnEms`, such as
/// a list's label or a short table cell, stays within the row, where tabs cross it well, unless a column `standsAt`
/// where the next part begins, or one of the `frameColumns` parts the two where none reaches the narrow one, as beside
/// a heading.
std::vector<std::span<const FlowRun>> ParagraphBuilder::textColumnsOf(
    const std::vector<std::span<const FlowRun>>& parts, const std::function<bool(int)>& standsAt,
    const FrameColumns& frameColumns) {
    std::vector<std::span<const FlowRun>> columns;
    for (const std::span<const FlowRun> part : parts) {
        if (!columns.empty()) {
            const std::span<const FlowRun> last = columns.back();
            const int left = std::max(part.front().span.box.left, 0);
            const bool startsColumn =
                standsAt(left) || (frameColumns.parts(last.back().span.box.right, left) &&
                                   !frameColumns.reaches(std::max(last.front().span.box.left, 0)));
            if (!isTextColumnWide(last) && !startsColumn) {
                columns.back() = std::span(last.data(), last.size() + part.size());
                continue;
            }
        }
        columns.push_back(part);
    }
    return columns;
}

/// True when the part is as wide as a column of text, in ems of its first run.
bool ParagraphBuilder::isTextColumnWide(std::span<const FlowRun> part) {
    const TextSpan& start = part.front().span;
    const double width = part.back().span.box.right - start.box.left;
    return width >= kTextColumnEms * start.fontSize * kTextDpi / kPointsPerInch;
}

/// The first column of the row stays in the frame unless a column box lies at its start; each later column goes into
/// the column box at its start, or into a new one.
void ParagraphBuilder::addRowInBoxes(const std::vector<std::span<const FlowRun>>& parts, int index) {
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::span<const FlowRun> part = parts[i];
        const int left = std::max(part.front().span.box.left, 0);
        ColumnBox* column = columnFor(left, index);
        if (!column && i > 0)
            column = &openColumn(left, wholeTwipsOf(rowOf(part).top));
        if (column) {
            addPartInBox(*column, part, index);
            continue;
        }
        const FlowRow placed = rowOf(part);
        const ParagraphStack::Placement placement =
            stack_.place(static_cast<float>(wholeTwipsOf(placed.top)), static_cast<float>(wholeTwipsOf(placed.bottom)));
        if (placement.spacer)
            flushParagraph(frame_, {}, *placement.spacer);
        CParaAtt attributes = placement.paragraph;
        // Text beside the page ends at its edge, as the tabs that took it there would.
        attributes.leftIndent = std::min(wholeTwipsOf(left), document_.currentPage->getWidth());
        flushParagraph(frame_, paragraphOf(part), attributes);
    }
}

/// The part's text as a paragraph of the column box, its start as the margin.
void ParagraphBuilder::addPartInBox(ColumnBox& column, std::span<const FlowRun> part, int index) {
    const FlowRow placed = rowOf(part);
    const ParagraphStack::Placement placement = column.stack.place(static_cast<float>(wholeTwipsOf(placed.top)),
                                                                   static_cast<float>(wholeTwipsOf(placed.bottom)));
    if (placement.spacer)
        flushParagraph(*column.frame, {}, *placement.spacer);
    CParaAtt attributes = placement.paragraph;
    attributes.leftIndent = wholeTwipsOf(std::max(part.front().span.box.left, 0)) - wholeTwipsOf(column.left);
    if (!rules_.boxesAtGaps)
        attributes.rightIndent = rightIndentInBox(part, column);
    flushParagraph(*column.frame, paragraphOf(part), attributes);
    column.lastRow = index;
    column.frame->box.bottom = frame_.box.top + truncateToInt(column.stack.bottom());
}

/// The runs of one column of a row. Where tabs would land on stops of the reader's own making, the gaps within it
/// that a tab would have to bridge become spaces, as many as come closest to the gap; otherwise they are tabs, as in a
/// row of its own.
CLineInfo ParagraphBuilder::paragraphOf(std::span<const FlowRun> part) {
    CLineInfo paragraph;
    paragraph.addRun(textAttrOf(part.front().span), part.front().span.text);
    for (const FlowRun& run : part.subspan(1)) {
        if (rules_.boxesAtGaps && tabsBefore(run) > 0) {
            const int attributes = textAttrOf(run.span);
            paragraph.addRun(attributes, QString(spacesFor(run), u' '));
            paragraph.addRun(attributes, run.span.text);
        } else {
            addRun(paragraph, run, false);
        }
    }
    return paragraph;
}

/// One space for a word space, more for a wider gap.
int ParagraphBuilder::spacesFor(const FlowRun& run) const {
    const double spaceWidth = kSpaceEms * run.span.fontSize * kTextDpi / kPointsPerInch;
    return spaceWidth > 0 ? std::max(1, static_cast<int>(std::lround(run.gap / spaceWidth))) : 1;
}

FlowRow ParagraphBuilder::rowOf(std::span<const FlowRun> part) {
    FlowRow row{.top = part.front().span.box.top, .bottom = part.front().span.box.bottom};
    for (const FlowRun& run : part) {
        row.top = std::min(row.top, run.span.box.top);
        row.bottom = std::max(row.bottom, run.span.box.bottom);
        row.runs.push_back(run);
    }
    return row;
}

ParagraphBuilder::ColumnBox* ParagraphBuilder::columnFor(int left, int row) {
    return columns_.reaching(left, row);
}

ParagraphBuilder::ColumnBox& ParagraphBuilder::openColumn(int left, int top) {
    CPageInfo& page = *document_.currentPage;
    CFrameInfo& frame = *page.frameAt(page.addFrames(1));
    frame.setType(CFrameKind::TextBox);
    // The box reaches as far right as the frame it comes from, so that no reader needs to widen it.
    const int boxLeft = frame_.box.left + wholeTwipsOf(left);
    frame.box = {boxLeft, frame_.box.top + top, std::max(frame_.box.right, boxLeft + kTwipsPerInch),
                 frame_.box.top + top};
    return columns_.add(
        ColumnBox{&frame, left, -1, ParagraphStack(static_cast<float>(top), rules_.minHeight, rules_.lineStep)});
}

/// Where the row's text begins. Text beside the page begins at its edge.
int ParagraphBuilder::leftIndentOf(const FlowRow& row) const {
    return row.runs.empty() ? 0 : std::min(wholeTwipsOf(row.runs.front().gap), document_.currentPage->getWidth());
}

/// A reader whose font sets a line wider than the page drew it would wrap the line, and every later line would drift
/// down by one. So a line may run on past the frame's right edge as far as a broad stand-in font would carry it: each
/// run grows to the width that such a font gives its characters, and each tab then takes the text to the next stop
/// after it, which may lie a column further than on the page. A line that stays within the frame even so gets no
/// slack, and keeps to the frame when the user types on, centres or right-aligns it. A line in a condensed face that
/// readers know by no name cannot be bounded so, and runs on as far as the page is wide.
int ParagraphBuilder::rightIndentFor(const FlowRow& row, const std::optional<std::vector<int>>& stops) const {
    if (holdsUnknownCondensedFace(row))
        return -document_.currentPage->getWidth();
    const double frameWidth = frame_.box.right - frame_.box.left;
    return -truncateToInt(std::ceil(std::max(standInEnd(row.runs, leftIndentOf(row), 0, stops) - frameWidth, 0.0)));
}

/// The same for a part of a row in a column box, whose text may run on past the box's right edge.
int ParagraphBuilder::rightIndentInBox(std::span<const FlowRun> part, const ColumnBox& column) const {
    if (holdsUnknownCondensedFace(rowOf(part)))
        return -document_.currentPage->getWidth();
    const double origin = wholeTwipsOf(column.left);
    const double indent = wholeTwipsOf(std::max(part.front().span.box.left, 0)) - origin;
    const double boxWidth = column.frame->box.right - column.frame->box.left;
    return -truncateToInt(std::ceil(std::max(standInEnd(part, indent, origin, std::nullopt) - boxWidth, 0.0)));
}

/// How far right, in twips from `origin`, the text of `runs` reaches when it starts at `position` and each run is as
/// wide as a broad stand-in font sets it, or as the page has it where that is wider.
double ParagraphBuilder::standInEnd(std::span<const FlowRun> runs, double position, double origin,
                                    const std::optional<std::vector<int>>& stops) const {
    double end = 0;
    for (const FlowRun& run : runs) {
        const TextSpan& span = run.span;
        const bool first = &run == &runs.front();
        const int tabs = run.gap > 0 && !first ? (stops ? std::min(tabsBefore(run), 1) : tabsBefore(run)) : 0;
        for (int tab = 0; tab < tabs; ++tab)
            position = nextStopAfter(position, stops);
        double ems = run.kind == FlowGap::WordSpace ? standInEms(span, u' ') : 0;
        for (const QChar character : span.text)
            ems += standInEms(span, character);
        const double standInWidth = ems * span.fontSize * rules_.scale * kTwipsPerPoint;
        position += std::max(standInWidth, twipsOf(span.box.width()));
        end = std::max(end, twipsOf(span.box.right) - origin);
    }
    return std::max(end, position);
}

/// The stops of the paragraph, then the default ones beyond them.
double ParagraphBuilder::nextStopAfter(double position, const std::optional<std::vector<int>>& stops) {
    for (const int stop : stops.value_or(std::vector<int>{})) {
        if (stop > position)
            return stop;
    }
    return (std::floor(position / kDefaultTabSize) + 1) * kDefaultTabSize;
}

void ParagraphBuilder::flushParagraph(CFrameInfo& frame, CLineInfo paragraph, const CParaAtt& attributes) {
    paragraph.setParaAttIndex(document_.addParaAtt(attributes));
    frame.addLine(std::move(paragraph));
}

}  // namespace lumvex
