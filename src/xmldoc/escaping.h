#pragma once

#include <string>
#include <string_view>

namespace lumvex {

/// The two forms of a name, a value or a text. The tree holds the escaped one, so that writing it is plain copying.
enum class DomForm { Plain, Stored };

/// What escaping does with "&#".
enum class DomReferences {
    Keep,    ///< It opens a character reference, and stays.
    Escape,  ///< It is text like any other.
};

/// Replaces the ampersand, the angle brackets and both quotes by their entities.
std::string domEscape(std::string_view text, DomReferences references = DomReferences::Keep);

/// Resolves the five entities and character references; one that names no character gives U+FFFD. Any other ampersand
/// stays.
std::string domUnescape(std::string_view text);

/// `text`, given in `form`, as the tree stores it.
std::string domToStored(std::string_view text, DomForm form);
/// The stored `text` in `form`.
std::string domFromStored(std::string_view text, DomForm form);

/// The characters that XML counts as white space.
constexpr std::string_view kDomBlanks = " \t\r\n";

std::string_view domTrimStart(std::string_view text);
std::string_view domTrimEnd(std::string_view text);

}  // namespace lumvex
