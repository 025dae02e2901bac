/*
 * Moves a child element's tree out to a temporary XML file and brings it back on demand, so that a
 * large document need not stay in memory. A child is in one of three states: borrowed, owned, or
 * swapped out with a SwapFile that owns the file on disk. What the XML does not carry, namely
 * traits, removal flags and positions, stays in memory in the SwapFile as flat lists without node
 * names. The walks that fill and drain those lists must therefore visit nodes in the same order.
 */
#include <filesystem>
#include <span>
#include <system_error>
#include <utility>

#include "base/file_handle.h"
#include "base/file_system.h"
#include "base/number_text.h"
#include "xmldoc/element.h"
#include "xmldoc/parser.h"

namespace lumvex {
namespace {

std::unique_ptr<CDomElement> parseTree(std::string_view text) {
    CDomHeader unused;
    DomParseResult result = domParse(text, unused);
    // A partly parsed tree is dropped, so callers get a whole tree or null.
    return result.complete ? std::move(result.root) : nullptr;
}

/// Parsing trims texts and joins neighbouring ones.
bool readsBackAs(std::string_view text, const CDomElement& tree) {
    const std::unique_ptr<CDomElement> readBack = parseTree(text);
    return readBack && !readBack->differs(tree);
}

/// A path that still holds when the current folder has changed; empty when that folder is not known.
QString inCurrentFolder(const std::string& name) {
    std::error_code ignored;
    return QString::fromStdString(std::filesystem::absolute(name, ignored).string());
}

/// Fails when the file exists, and leaves no file of its own behind on failure.
bool writeNewFile(const QString& path, std::string_view bytes) {
    CFileHandle file = fileOpen(path, "wbx");
    // Nothing is deleted here, since a file that already existed belongs to someone else.
    if (!file)
        return false;
    // Closing counts too, because buffered bytes may reach the disk, and fail, only then.
    if (fileWrite(file, bytes.data(), bytes.size()) == bytes.size() && fileClose(std::move(file)))
        return true;
    sysDeleteFile(path);
    return false;
}

// Gives the first value and shortens the span by it: {4, 7} gives 4 and leaves {7}. An empty span
// gives the fallback.
template <typename Value>
Value takeFirst(std::span<const Value>& values, const Value& fallback) {
    return values.empty() ? fallback : std::exchange(values, values.subspan(1)).front();
}

}  // namespace

CDomElement::SwapFile::~SwapFile() {
    sysDeleteFile(path);
}

void CDomElement::SwapFile::recordFrom(CDomElement& tree) {
    tree.forEachElement([&](CDomElement& element) {
        traits.push_back(element.traits_);
        for (const CDomAttribute& attribute : element.attributes_)
            attributeFlags.push_back(attribute.getRemovalFlag());
        element.forEachContent([&](const DomContent& node) { positions.push_back(node.getPosition()); });
    });
}

void CDomElement::SwapFile::restoreTo(CDomElement& tree) const {
    // Someone may have changed the file, so that it holds more nodes than were recorded.
    std::span traitsLeft(traits);
    std::span flagsLeft(attributeFlags);
    std::span positionsLeft(positions);
    tree.forEachElement([&](CDomElement& element) {
        element.traits_ = takeFirst(traitsLeft, element.traits_);
        for (CDomAttribute& attribute : element.attributes_)
            attribute.setRemovalFlag(takeFirst(flagsLeft, attribute.getRemovalFlag()));
        element.forEachContent(
            [&](DomContent& node) { node.setPosition(takeFirst(positionsLeft, node.getPosition())); });
    });
}

bool CDomElement::swapOutChild(int index) {
    Child* child = children_.getAt(index);
    if (!child || child->borrowed)
        return false;
    // Neither borrowed nor owned means swapped out already.
    if (!child->owned)
        return true;

    std::string text;
    // All checks come before the file is written; a tree that would come back different stays in
    // memory.
    if (child->owned->holdsBorrowed() || !child->owned->writeTree(text) || !readsBackAs(text, *child->owned))
        return false;
    const QString path = inCurrentFolder(getPathId() + intToString(index) + ".xmltmp");
    if (!writeNewFile(path, text))
        return false;

    auto file = std::make_unique<SwapFile>(path);
    // Must precede the assignment below, which destroys the tree.
    file->recordFrom(*child->owned);
    *child = {.swapFile = std::move(file)};
    return true;
}

bool CDomElement::swapInChild(int index) {
    Child* child = children_.getAt(index);
    if (!child || !child->swapFile)
        return child && child->element();

    std::unique_ptr<CDomElement> tree = parseTree(readXmlFile(child->swapFile->path).value_or(""));
    // The child keeps its SwapFile, and so its file, when no whole tree comes back.
    if (!tree)
        return false;
    // Must precede the assignment below, which destroys the SwapFile and thereby deletes the file.
    child->swapFile->restoreTo(*tree);
    tree->parent_ = this;
    *child = {.owned = std::move(tree)};
    return true;
}

bool CDomElement::loadSwappedChildren() {
    bool allPresent = true;
    // "&=" does not short-circuit, so one failure does not stop the later children from being
    // loaded.
    for (int index = 0; index < childCount(); ++index)
        allPresent &= swapInChild(index);
    return allPresent;
}

// Removes the child itself, not just its file; a child that is in memory is left alone.
void CDomElement::deleteSwapFile(int index) {
    if (const Child* child = children_.getAt(index); child && child->swapFile)
        removeChild(index);
}

}  // namespace lumvex
