#include "base/stand_in_widths.h"

#include <QChar>
#include <QString>
#include <algorithm>
#include <iterator>

#include "base/east_asian.h"

namespace lumvex {
namespace {

/// A width upright and in bold, in hundredths of an em, rounded up.
struct Hundredths {
    std::uint8_t regular;
    std::uint8_t bold;
};

// Measured in DejaVu Sans and DejaVu Serif, the widest of upright and slanted, for each character of printable ASCII,
// of Latin-1 and of the general punctuation. A bold width is never less than the upright one, which a reader
// emboldens where a face has no bold.
// clang-format off
constexpr Hundredths kAscii[] = {
    {32, 35}, {41, 46}, {46, 53}, {84, 84}, {64, 70}, {96, 101}, {90, 91}, {28, 31},
    {40, 48}, {40, 48}, {50, 53}, {84, 84}, {32, 38}, {37, 42}, {32, 38}, {34, 37},
    {64, 70}, {64, 70}, {64, 70}, {64, 70}, {64, 70}, {64, 70}, {64, 70}, {64, 70},
    {64, 70}, {64, 70}, {34, 40}, {34, 40}, {84, 84}, {84, 84}, {84, 84}, {54, 59},
    {100, 100}, {73, 78}, {74, 85}, {77, 80}, {81, 87}, {73, 77}, {70, 71}, {80, 86},
    {88, 95}, {40, 47}, {41, 48}, {75, 87}, {67, 71}, {103, 111}, {88, 92}, {82, 88},
    {68, 76}, {82, 88}, {76, 84}, {69, 73}, {67, 75}, {85, 88}, {73, 78}, {103, 113},
    {72, 78}, {67, 73}, {70, 73}, {40, 48}, {34, 37}, {40, 48}, {84, 84}, {50, 50},
    {50, 50}, {62, 68}, {65, 72}, {57, 61}, {65, 72}, {62, 68}, {38, 44}, {65, 72},
    {65, 73}, {32, 38}, {32, 37}, {61, 70}, {32, 38}, {98, 106}, {65, 73}, {62, 69},
    {65, 72}, {65, 72}, {48, 53}, {53, 60}, {41, 48}, {65, 73}, {60, 66}, {86, 93},
    {60, 65}, {60, 66}, {53, 59}, {64, 72}, {34, 37}, {64, 72}, {84, 84},
};
constexpr Hundredths kLatin1[] = {
    {32, 35}, {41, 46}, {64, 70}, {64, 70}, {64, 64}, {64, 70}, {34, 37}, {50, 53},
    {50, 50}, {100, 100}, {48, 57}, {62, 65}, {84, 84}, {37, 42}, {100, 100}, {50, 50},
    {50, 50}, {84, 84}, {41, 44}, {41, 44}, {50, 50}, {65, 74}, {64, 64}, {32, 38},
    {50, 50}, {41, 44}, {48, 57}, {62, 65}, {97, 105}, {97, 105}, {97, 105}, {54, 59},
    {73, 78}, {73, 78}, {73, 78}, {73, 78}, {73, 78}, {73, 78}, {101, 109}, {77, 80},
    {73, 77}, {73, 77}, {73, 77}, {73, 77}, {40, 47}, {40, 47}, {40, 47}, {40, 47},
    {81, 88}, {88, 92}, {82, 88}, {82, 88}, {82, 88}, {82, 88}, {82, 88}, {84, 84},
    {82, 88}, {85, 88}, {85, 88}, {85, 88}, {85, 88}, {67, 73}, {68, 76}, {67, 76},
    {62, 68}, {62, 68}, {62, 68}, {62, 68}, {62, 68}, {62, 68}, {100, 105}, {57, 61},
    {62, 68}, {62, 68}, {62, 68}, {62, 68}, {32, 38}, {32, 38}, {32, 38}, {32, 38},
    {62, 69}, {65, 73}, {62, 69}, {62, 69}, {62, 69}, {62, 69}, {62, 69}, {84, 84},
    {62, 69}, {65, 73}, {65, 73}, {65, 73}, {65, 73}, {60, 66}, {65, 72}, {60, 66},
};
constexpr Hundredths kPunctuation[] = {
    {50, 50}, {100, 100}, {50, 50}, {100, 100}, {33, 33}, {25, 25}, {17, 17}, {64, 70},
    {32, 38}, {20, 20}, {10, 10}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0},
    {37, 42}, {37, 42}, {64, 70}, {50, 50}, {100, 100}, {100, 100}, {50, 50}, {50, 50},
    {32, 38}, {32, 38}, {32, 38}, {32, 38}, {52, 66}, {52, 66}, {52, 66}, {52, 66},
    {50, 53}, {50, 53}, {59, 64}, {59, 64}, {34, 38}, {67, 69}, {100, 100}, {32, 35},
    {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {20, 20},
    {136, 146}, {174, 191}, {23, 27}, {38, 45}, {53, 63}, {23, 27}, {38, 45}, {53, 63},
    {34, 74}, {40, 42}, {40, 42}, {84, 98}, {53, 63}, {54, 59}, {50, 50}, {81, 83},
    {81, 83}, {25, 33}, {100, 103}, {50, 50}, {17, 17}, {40, 48}, {40, 48}, {98, 109},
    {76, 86}, {76, 86}, {50, 52}, {64, 69}, {50, 50}, {50, 50}, {50, 53}, {34, 40},
    {81, 83}, {50, 53}, {45, 56}, {100, 100}, {81, 83}, {84, 84}, {59, 69}, {67, 82},
    {84, 84}, {84, 84}, {32, 38}, {80, 88}, {84, 84}, {32, 38}, {32, 38}, {23, 23},
};
// clang-format on

struct MeasuredRange {
    char16_t first;
    const Hundredths* widths;
    int count;
};

template <std::size_t N>
constexpr MeasuredRange measured(char16_t first, const Hundredths (&widths)[N]) {
    return {first, widths, static_cast<int>(N)};
}

constexpr MeasuredRange kMeasured[] = {measured(0x0020, kAscii), measured(0x00A0, kLatin1),
                                       measured(0x2000, kPunctuation)};

/// A range of characters that the stand-ins set no wider than its widths. A range that they lack for the most part
/// is at least an em wide, which the faces a reader takes such characters from keep to; the combining marks and the
/// invisible signs take no room.
struct EstimatedRange {
    char16_t first;
    char16_t last;
    Hundredths widths;
};

// In ascending order.
// clang-format off
constexpr EstimatedRange kEstimated[] = {
    {0x0100, 0x024F, {150, 160}},
    {0x0250, 0x02AF, {106, 122}},
    {0x02B0, 0x02FF, {59, 67}},
    {0x0300, 0x036F, {0, 0}},
    {0x0370, 0x03FF, {104, 114}},
    {0x0400, 0x045F, {120, 133}},
    {0x0460, 0x052F, {136, 164}},
    {0x0530, 0x058F, {110, 119}},
    {0x0590, 0x05FF, {100, 100}},
    {0x0600, 0x06FF, {123, 138}},
    {0x10A0, 0x10FF, {112, 123}},
    {0x1D00, 0x1D7F, {103, 110}},
    {0x1E00, 0x1EFF, {103, 113}},
    {0x1F00, 0x1FFF, {123, 137}},
    {0x2060, 0x206F, {0, 0}},
    {0x2070, 0x209F, {63, 73}},
    {0x20A0, 0x20CF, {128, 152}},
    {0x20D0, 0x20FF, {0, 0}},
    {0x2100, 0x214F, {120, 137}},
    {0x2150, 0x218F, {158, 190}},
    {0x2190, 0x21FF, {84, 86}},
    {0x2200, 0x222B, {90, 90}},
    {0x222C, 0x2230, {119, 140}},
    {0x2231, 0x22D7, {105, 109}},
    {0x22D8, 0x22D9, {143, 143}},
    {0x22DA, 0x22FF, {100, 116}},
    {0x2300, 0x23FF, {145, 145}},
    {0x2400, 0x24FF, {100, 100}},
    {0x2500, 0x257F, {61, 61}},
    {0x2580, 0x259F, {77, 77}},
    {0x25A0, 0x25FF, {112, 112}},
    {0x2600, 0x26FF, {126, 126}},
    {0x2700, 0x27BF, {90, 90}},
    {0x27C0, 0x27EF, {100, 100}},
    {0x27F0, 0x27FF, {144, 144}},
    {0x2800, 0x28FF, {74, 79}},
    {0x2900, 0x297F, {99, 104}},
    {0x2980, 0x29FF, {100, 105}},
    {0x2A00, 0x2AFF, {152, 179}},
    {0x2B00, 0x2BFF, {112, 112}},
    {0x2C60, 0x2C7F, {113, 123}},
    {0x2E00, 0x2E7F, {100, 100}},
    {0xA720, 0xA7FF, {142, 145}},
    {0xFB00, 0xFB4F, {153, 172}},
    {0xFE70, 0xFEFF, {128, 142}},
};
// clang-format on

constexpr char16_t kLastPitched = 0x10FF;  // Latin, Greek, Cyrillic and the other alphabets end before Hangul
constexpr Hundredths kUnknown{100, 100};   // an em, within which text faces keep nearly every character
constexpr double kHundredthsPerEm = 100;

StandInWidth widthOf(StandInKind kind, Hundredths widths, char16_t unit) {
    return {.kind = kind,
            .ems = widths.regular / kHundredthsPerEm,
            .boldEms = widths.bold / kHundredthsPerEm,
            .pitched = unit <= kLastPitched};
}

const Hundredths* measuredWidths(char16_t unit) {
    for (const MeasuredRange& range : kMeasured) {
        if (unit >= range.first && unit - range.first < range.count)
            return range.widths + (unit - range.first);
    }
    return nullptr;
}

/// The letter that an accented one is made of, where the stand-ins measure it: "e" for "é".
const Hundredths* baseLetterWidths(char16_t unit) {
    const QChar character(unit);
    if (character.decompositionTag() != QChar::Canonical)
        return nullptr;
    const QString parts = character.decomposition();
    return parts.isEmpty() ? nullptr : measuredWidths(parts.front().unicode());
}

}  // namespace

StandInWidth standInWidthOf(char16_t unit) {
    if (QChar::isLowSurrogate(unit))
        return {.kind = StandInKind::Square};
    if (isEastAsianWide(unit))
        return {.kind = StandInKind::Square, .ems = 1, .boldEms = 1};
    if (const Hundredths* widths = measuredWidths(unit))
        return widthOf(StandInKind::Measured, *widths, unit);
    if (const Hundredths* widths = baseLetterWidths(unit))
        return widthOf(StandInKind::Measured, *widths, unit);
    const auto* range = std::ranges::find_if(kEstimated, [unit](const EstimatedRange& r) { return unit <= r.last; });
    if (range != std::end(kEstimated) && range->first <= unit)
        return widthOf(StandInKind::Estimated, range->widths, unit);
    return widthOf(StandInKind::Unknown, kUnknown, unit);
}

}  // namespace lumvex
