#pragma once

namespace lumvex {

// Where the glyphs of one line stand apart, in ems of their font size, the text reads a word space or a wider gap.

/// Beyond this a gap parts two words, in the text of a page and in the paragraphs made of it. The narrowest space that
/// justified type sets is the quarter-em space of a Times-like face that a line shrinks by a quarter, about 0.19 em.
/// Kerning and the tracking of a face keep letters within about a tenth of an em.
constexpr float kWordBreakEms = 0.18f;
/// The East Asian scripts set their characters solid, with no spaces between words, and a justified line spreads them
/// apart: beside their characters only a gap beyond this stands for a space.
constexpr float kEastAsianBreakEms = 0.2f;
/// Up to this a gap is a word space. A fixed-pitch face's space is 0.6 em, and a proportional face sets its own at a
/// quarter to a third of an em, so that even a justified line that stretches its spaces to twice their width stays
/// within it. Wider gaps, such as those after a list's bullet, before a tab stop or between columns, take the text to
/// a place of its own.
constexpr float kWordSpaceEms = 0.6f;

// An index or an exponent touches its base, yet a reader of the page takes it for a word of its own. It is set at most
// nine tenths of the size beside it (most faces' scripts are at two thirds to four fifths), and its baseline stands
// off by a tenth of the larger size or more (a subscript drops by about a sixth, a superscript rises by a third),
// while the letters of one line share their baseline.

/// Up to this share of the size beside it a figure counts as set smaller.
constexpr float kScriptSizeShare = 0.9f;
/// From this step between two baselines on, in ems of the larger size, a figure counts as set higher or lower.
constexpr float kScriptStepEms = 0.1f;
/// What marks a word's end where nothing shows between two words.
constexpr char16_t kZeroWidthSpace = u'\u200B';

}  // namespace lumvex
