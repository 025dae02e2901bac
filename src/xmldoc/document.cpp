/*
 * Loads, edits and saves a document made of a header and a tree of elements. Each load, and
 * assignment from another document, first runs clear, which may save the old content, and then
 * builds the new header and root. The load functions end in loadText, which also sets the status.
 * A file name is remembered only after an unfiltered load with the status Loaded, and save without
 * a path depends on it.
 */
#include "xmldoc/document.h"

#include <utility>

#include "base/file_system.h"
#include "base/utf8.h"
#include "xmldoc/parser.h"
#include "xmldoc/paths.h"

namespace lumvex {
namespace {

template <typename Part>
bool partsDiffer(const std::unique_ptr<Part>& a, const std::unique_ptr<Part>& b) {
    // Two missing parts compare equal as null pointers, and a missing one differs from one that is
    // there.
    return a && b ? a->differs(*b) : a != b;
}

}  // namespace

CDomDocument& CDomDocument::operator=(const CDomDocument& other) {
    if (this == &other)
        return *this;
    clear();
    if (other.header_)
        header_ = std::make_unique<CDomHeader>(*other.header_);
    if (other.root_) {
        // A failed duplicate leaves a document with no root and the status Broken.
        root_ = other.root_->duplicate();
        if (!root_)
            status_ = DomStatus::Broken;
    }
    return *this;
}

std::unique_ptr<CDomElement> CDomDocument::detachRoot() {
    return std::exchange(root_, std::make_unique<CDomElement>());
}

void CDomDocument::clear() {
    // Has to come before reset, which forgets the file name, the tree and the flag.
    if (saveOnDestroy_)
        save();
    reset();
}

void CDomDocument::reset() {
    root_.reset();
    header_.reset();
    fileName_.clear();
    status_ = DomStatus::Loaded;
    saveOnDestroy_ = false;
}

DomStatus CDomDocument::load(const QString& path, CDomFilter* filter) {
    // Comes before the read, so that loading the same file again sees what was just saved.
    clear();
    const std::optional<std::string> text = readXmlFile(path, filter);
    // Saving back must not replace content that was never read.
    const bool unread = !text && sysFileExists(path);
    // The name is set after loadText, whose own clear would erase it.
    if (loadText(text.value_or("")) == DomStatus::Loaded && !filter && !unread)
        fileName_ = path;
    return status_;
}

DomStatus CDomDocument::loadText(std::string_view text) {
    clear();
    // The status stays Loaded here, which lets load keep the name of a missing file so that save
    // can create it.
    if (text.empty()) {
        header_ = std::make_unique<CDomHeader>(domDeclaration());
        root_ = std::make_unique<CDomElement>();
        return status_;
    }

    const std::string_view declaration = domFindDeclaration(text);
    header_ = std::make_unique<CDomHeader>(declaration);
    if (declaration.empty()) {
        header_->setDeclaration(std::string(kUtf8ByteOrderMark) + domDeclaration());
        status_ = DomStatus::Defaulted;
    }

    // The declaration's length is where the elements begin; the header must exist by now, as the
    // parser receives it.
    DomParseResult parsed = domParse(text.substr(declaration.size()), *header_);
    root_ = std::move(parsed.root);
    if (!parsed.complete) {
        status_ = DomStatus::Broken;
    } else if (!root_) {
        root_ = std::make_unique<CDomElement>();
        status_ = DomStatus::Defaulted;
    }
    return status_;
}

DomStatus CDomDocument::loadTextW(QStringView text) {
    return loadText(utf16ToUtf8(text));
}

bool CDomDocument::save(const QString& path, const DomWriteOptions& options) {
    if (header_)
        header_->setDeclaration(domDeclaration(options.kind == DomOutput::Utf16File ? "UTF-16" : "UTF-8"));
    const std::optional<std::string> bytes = writeTo(options);
    // When no bytes could be produced, the file is not touched.
    return bytes && writeWholeFile(path, *bytes);
}

bool CDomDocument::saveToMemory(std::string& memory, DomWriteOptions options) {
    options.kind = DomOutput::Memory;
    const std::optional<std::string> bytes = writeTo(options);
    if (bytes)
        memory += *bytes;
    return bytes.has_value();
}

bool CDomDocument::save() {
    return !fileName_.isEmpty() && save(fileName_);
}

std::optional<std::string> CDomDocument::writeTo(const DomWriteOptions& options) {
    return domWriteDocument(header_.get(), root_.get(), options);
}

std::string CDomDocument::getValue(std::string_view section, std::string_view key) const {
    const CDomElement* element = findSection(section);
    const CDomAttribute* attribute = element ? element->findAttribute(key) : nullptr;
    return attribute ? attribute->getValue() : std::string();
}

void CDomDocument::setValue(std::string_view section, std::optional<std::string_view> key,
                            std::optional<std::string_view> value) {
    if (!root_)
        root_ = std::make_unique<CDomElement>();
    CDomElement* parent = nullptr;
    CDomElement* element = root_.get();
    // After the names A and B, parent is A and element is B. With no names parent stays null,
    // which keeps the root from being removed below.
    for (const std::string_view name : domSplitPath(section))
        parent = std::exchange(element, &element->findOrAddChild(name));

    if (key && value)
        element->findOrAddAttribute(*key).setValue(*value);
    else if (key)
        element->removeAttribute(element->findAttributeIndex(*key));
    else if (parent)
        parent->removeChild(parent->indexOfChild(element));
}

std::vector<CDomElement*> CDomDocument::query(std::string_view section, std::string_view query, int depthLimit) const {
    const CDomElement* element = findSection(section);
    return element ? element->query(query, depthLimit) : std::vector<CDomElement*>();
}

void CDomDocument::setFormat(const CDomFormat& format) {
    if (root_)
        root_->setFormat(format);
}

int CDomDocument::removeFlagged() {
    if (!root_)
        return 0;
    // Children go first, so attributes of a removed child are not counted.
    const int children = root_->removeFlaggedChildren(true);
    return children + root_->removeFlaggedAttributes(true);
}

std::size_t CDomDocument::estimateSize() const {
    return (header_ ? header_->estimateSize() : 0) + (root_ ? root_->estimateSize() : 0);
}

void CDomDocument::compact() {
    if (header_)
        header_->compact();
    if (root_)
        root_->compact();
}

bool CDomDocument::differs(const CDomDocument& other) const {
    // File name, status and the save flag play no part.
    return partsDiffer(root_, other.root_) || partsDiffer(header_, other.header_);
}

}  // namespace lumvex
