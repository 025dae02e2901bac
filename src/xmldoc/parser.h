#pragma once

#include <QString>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "xmldoc/element.h"
#include "xmldoc/header.h"

namespace lumvex {

// A forgiving parser for simple documents. It matches tags by their depth, not their names; knows no namespaces and no
// document type declarations; trims texts; and keeps a processing instruction as a comment.

/// Elements nest no deeper than this, so that walking a parsed tree cannot exhaust the stack.
constexpr int kDomMaxDepth = 512;

struct DomParseResult {
    /// The last top-level element that has an end tag; failing that, the first empty one.
    std::unique_ptr<CDomElement> root{};
    /// False when parsing stopped at an element that does not end or nests too deeply.
    bool complete = true;
};

/// Parses the text that follows the declaration. Comments outside the root go to `header`; text there is dropped.
DomParseResult domParse(std::string_view text, CDomHeader& header);

/// The index after the end of the element that `text` starts with. Nothing when it does not end or nests too deeply.
std::optional<std::size_t> domFindElementEnd(std::string_view text);

/// Adds XML `text` after the last child of `parent`, without the blanks around it. Blanks alone add nothing.
void domAddTrimmedText(CDomElement& parent, std::string_view text);

/// The XML declaration that `text` opens with, together with a byte-order mark or blanks before it; empty when there is
/// none.
std::string_view domFindDeclaration(std::string_view text);

/// The text of a file as UTF-8, after `filter` has decoded it. Little-endian UTF-16 is known by its byte-order mark,
/// which is converted with it. Nothing when the file cannot be read.
std::optional<std::string> readXmlFile(const QString& path, CDomFilter* filter = nullptr);

}  // namespace lumvex
