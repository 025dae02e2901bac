#pragma once

#include <string_view>

namespace lumvex {

/// Whether a link from an untrusted document may become an anchor: it is http, https, ftp, mailto or relative, even
/// once a browser has dropped the blanks and controls in it.
bool isSafeLink(std::string_view target);

}  // namespace lumvex
