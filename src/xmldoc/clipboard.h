#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "xmldoc/element.h"

namespace lumvex {

/// The clipboard belongs to this process. Any thread may use it.
std::string domClipboardText();
void setDomClipboardText(std::string text);

/// The root of the document in `text`, or on the clipboard. Null when an element in it does not end.
std::unique_ptr<CDomElement> domPasteElement(std::string_view text);
std::unique_ptr<CDomElement> domPasteElement();

}  // namespace lumvex
