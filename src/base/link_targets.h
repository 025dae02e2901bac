#pragma once

#include <array>
#include <string_view>

namespace lumvex {

/// The schemes of the links that the documents keep: the web, file transfer, mail, news and telephone numbers. None of
/// them runs a script, opens a local file or starts a program. Extraction and every writer go by this one list.
constexpr std::array<std::string_view, 7> kKeptLinkSchemes{"http", "https", "ftp", "ftps", "mailto", "news", "tel"};

/// What a link names, as a browser comes to read it.
enum class LinkTarget {
    None,      ///< empty, or blanks and controls only
    Relative,  ///< no scheme: a place beside the document or inside it
    Kept,      ///< a scheme of `kKeptLinkSchemes`
    Unsafe,    ///< any other scheme, or "//host", which takes the scheme of the page that holds it
};

/// Sorts a target from an untrusted document. The blanks and controls that a browser drops count for nothing, case
/// does not matter and a backslash counts as a slash, so no spelling can slip a script past the list.
LinkTarget classifyLinkTarget(std::string_view target);

}  // namespace lumvex
