#pragma once

namespace lumvex {

// Where the glyphs of one line stand apart, in ems of their font size, the text reads a word space or a wider gap.

/// Beyond this a gap parts two words, in the text of a page and in the paragraphs made of it. Kerning and tracking
/// keep letters much closer, and the space of even a condensed face is wider.
constexpr float kWordBreakEms = 0.2f;
/// Up to this a gap is a word space. A fixed-pitch face's space is 0.6 em, and a proportional face sets its own at a
/// quarter to a third of an em, so that even a justified line that stretches its spaces to twice their width stays
/// within it. Wider gaps, such as those after a list's bullet, before a tab stop or between columns, take the text to
/// a place of its own.
constexpr float kWordSpaceEms = 0.6f;

}  // namespace lumvex
