/*
 * Keeps one process-wide XML text behind a mutex, which copying fills with a written element and
 * pasting parses back into a new tree.
 */
#include "xmldoc/clipboard.h"

#include <mutex>
#include <utility>

#include "xmldoc/document.h"

namespace lumvex {
namespace {

std::mutex clipboardMutex;
std::string clipboard;

}  // namespace

std::string domClipboardText() {
    const std::lock_guard lock(clipboardMutex);
    return clipboard;
}

void setDomClipboardText(std::string text) {
    const std::lock_guard lock(clipboardMutex);
    clipboard = std::move(text);
}

bool CDomElement::copyToClipboard() {
    std::string text;
    // Writing to a local text first leaves the clipboard as it was on failure.
    if (!writeTree(text, 0, {.kind = DomOutput::Memory}))
        return false;
    setDomClipboardText(std::move(text));
    return true;
}

std::unique_ptr<CDomElement> domPasteElement(std::string_view text) {
    CDomDocument document;
    // Detaching lets the tree outlive the local document.
    return document.loadText(text) == DomStatus::Broken ? nullptr : document.detachRoot();
}

std::unique_ptr<CDomElement> domPasteElement() {
    return domPasteElement(domClipboardText());
}

}  // namespace lumvex
