#pragma once

namespace lumvex {

// Where the glyphs of one line stand apart, in ems of their font size, the text reads a word space or a wider gap.
// The text of a page and the paragraphs made of it part words by the same measures.

/// Beyond this a gap parts two words. Kerning and tracking keep letters much closer, and the space of even a condensed
/// face is wider.
constexpr float kWordBreakEms = 0.2f;
/// Up to this a gap is a word space. A face's space is a quarter to a third of an em (a fixed-pitch face's 0.6), and
/// justified lines stretch it; a column's gutter or the text after a tab stands an em or more away.
constexpr float kWordSpaceEms = 0.9f;

}  // namespace lumvex
