#pragma once

#include <array>
#include <optional>

#include "model/font_info.h"
#include "page/table_cell.h"

namespace lumvex {

/// The codes 4 and 5 also mean justified, and 7 distributed.
enum class ParaAlignment { Left = 0, Right = 1, Center = 2, Justified = 3, Distributed = 6 };
/// How characters of different heights share a line.
enum class TextAlignment { Bottom = 0, Automatic = 1, Center = 2, Top = 3, Baseline = 4 };
enum class LineSpacingRule { Proportional = 1, Exact = 2, AtLeast = 3 };
enum class TabKind { Left = 0, Right = 1, Center = 2, Justified = 3 };

/// Tab stops lie so close together that a run of tabs can take text to any place on its line.
constexpr int kDefaultTabSize = 24;

struct TabStop {
    int position = 0;  ///< 0 in an empty slot
    int value = 0;
    TabKind kind = TabKind::Left;

    bool operator==(const TabStop&) const = default;
};

/// The border and the shading of a paragraph.
struct ParaBorderSet {
    Sides<bool> sides{};
    int style = 0x0101;  ///< the kind of line in bits 0 to 3, how it is compounded in bits 8 to 11
    int width = 20;      ///< ten times the size that is written
    Bgr color = 0;
    int shadingPattern = -1;
    std::optional<Bgr> shadingColor{};  ///< also the colour of the bar beside a bordered paragraph
    Bgr shadingFill = 0xFFFFFF;
    Sides<int> spacing{};  ///< between the text and the border

    bool operator==(const ParaBorderSet&) const = default;
};

/// The attributes of a paragraph. Lengths are twips, or points in a book.
struct CParaAtt {
    static constexpr int kMaxTabs = 10;

    ParaAlignment alignment = ParaAlignment::Left;
    TextAlignment textAlignment = TextAlignment::Automatic;
    int firstLineIndent = 0;  ///< a hanging indent when negative
    int leftIndent = 0;
    int rightIndent = 0;
    LineSpacingRule lineSpacingRule = LineSpacingRule::Proportional;
    double lineSpacing = 150;  ///< a length, unless the rule is proportional
    int spaceBefore = 0;
    int spaceAfter = 0;
    std::array<TabStop, kMaxTabs> tabs{};  ///< the used slots first, from left to right
    int defaultTabSize = kDefaultTabSize;
    ParaBorderSet borderSet{};
    bool wordWrap = false;
    bool widowControl = false;
    bool keepNext = false;
    bool keepLines = false;
    bool pageBreakBefore = false;
    bool rightToLeft = false;

    void setDefaults() { *this = {}; }
    void copyFrom(const CParaAtt& other) { *this = other; }
    bool operator==(const CParaAtt&) const = default;

    ParaAlignment getAlignment() const { return alignment; }
    TextAlignment getTextAlignment() const { return textAlignment; }
    int getFirstLineIndent() const { return firstLineIndent; }
    int getLeftIndent() const { return leftIndent; }
    int getRightIndent() const { return rightIndent; }
    LineSpacingRule getLineSpacingRule() const { return lineSpacingRule; }
    double getLineSpacing() const { return lineSpacing; }
    int getSpaceBefore() const { return spaceBefore; }
    int getSpaceAfter() const { return spaceAfter; }
    int getDefaultTabSize() const { return defaultTabSize; }
    const ParaBorderSet& getBorderSet() const { return borderSet; }
    bool isWordWrap() const { return wordWrap; }
    bool isWidowControl() const { return widowControl; }
    bool isKeepNext() const { return keepNext; }
    bool isKeepLines() const { return keepLines; }
    bool isPageBreakBefore() const { return pageBreakBefore; }
    bool isRightToLeft() const { return rightToLeft; }

    void setLineSpacingRule(LineSpacingRule rule) { lineSpacingRule = rule; }
    void setLineSpacing(double spacing) { lineSpacing = spacing; }
    void setSpaceBefore(int space) { spaceBefore = space; }
    void setSpaceAfter(int space) { spaceAfter = space; }
    void setDefaultTabSize(int size) { defaultTabSize = size; }

    int getTabCount() const;
    int getTabPosition(int slot) const { return tabs[slot].position; }
    TabKind getTabKind(int slot) const { return tabs[slot].kind; }
    /// The kind of the stop at `position`; left when there is none.
    TabKind getTabKindAt(int position) const;

    /// Puts a stop in its place, or replaces the one at that position, and returns its slot. When all slots are in use
    /// the rightmost stop is lost, and if that is the new one the result is -1. An unknown kind counts as left.
    int insertTab(int position, int value, TabKind kind);
    /// False when there is no such slot.
    bool removeTab(int slot);
    void clearTabs() { tabs = {}; }

    /// The first stop right of `x`, but no further than `limit`; 0 when there is none. From the limit on, the result is
    /// a little beyond it.
    int nextTabPosition(int x, int limit) const;
    /// The value of the first stop right of `x`; 0 when there is none.
    int tabValueAfter(int x) const;
};

uint qHash(const CParaAtt& attributes);

}  // namespace lumvex
