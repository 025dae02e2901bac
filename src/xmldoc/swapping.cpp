#include <QFileInfo>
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
    return result.complete ? std::move(result.root) : nullptr;
}

/// Fails when the file exists, and leaves no file of its own behind on failure.
bool writeNewFile(const QString& path, std::string_view bytes) {
    CFileHandle file = fileOpen(path, "wbx");
    if (!file)
        return false;
    if (fileWrite(file, bytes.data(), bytes.size()) == bytes.size() && fileClose(std::move(file)))
        return true;
    sysDeleteFile(path);
    return false;
}

}  // namespace

CDomElement::SwapFile::~SwapFile() {
    sysDeleteFile(path);
}

bool CDomElement::swapOutChild(int index) {
    Child* child = children_.getAt(index);
    if (!child || child->borrowed)
        return false;
    if (!child->owned)
        return true;

    std::string text;
    if (!child->owned->writeTree(text))
        return false;
    // Parsing trims texts and joins neighbouring ones.
    const std::unique_ptr<CDomElement> readBack = parseTree(text);
    if (!readBack || readBack->differs(*child->owned))
        return false;

    const QString name = QString::fromStdString(getPathId() + intToString(index) + ".xmltmp");
    const QString path = QFileInfo(name).absoluteFilePath();
    if (!writeNewFile(path, text))
        return false;

    auto file = std::make_unique<SwapFile>(path);
    child->owned->forEachElement([&](const CDomElement& element) {
        file->traits.push_back(element.traits_);
        for (const CDomAttribute& attribute : element.attributes_)
            file->attributeFlags.push_back(attribute.getRemovalFlag());
    });
    *child = {.swapFile = std::move(file)};
    return true;
}

bool CDomElement::swapInChild(int index) {
    Child* child = children_.getAt(index);
    if (!child || !child->swapFile)
        return child && child->element();

    const SwapFile& file = *child->swapFile;
    std::unique_ptr<CDomElement> tree = parseTree(readXmlFile(file.path).value_or(""));
    if (!tree)
        return false;

    auto traits = file.traits.begin();
    auto flag = file.attributeFlags.begin();
    tree->forEachElement([&](CDomElement& element) {
        if (traits != file.traits.end())
            element.traits_ = *traits++;
        for (CDomAttribute& attribute : element.attributes_) {
            if (flag != file.attributeFlags.end())
                attribute.setRemovalFlag(*flag++);
        }
    });
    tree->parent_ = this;
    *child = {.owned = std::move(tree)};
    return true;
}

bool CDomElement::loadSwappedChildren() {
    bool allPresent = true;
    for (int index = 0; index < childCount(); ++index)
        allPresent &= swapInChild(index);
    return allPresent;
}

void CDomElement::deleteSwapFile(int index) {
    if (const Child* child = children_.getAt(index); child && child->swapFile)
        removeChild(index);
}

}  // namespace lumvex
