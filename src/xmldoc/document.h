#pragma once

#include <QString>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "xmldoc/element.h"
#include "xmldoc/header.h"
#include "xmldoc/output.h"

namespace lumvex {

enum class DomStatus {
    Loaded = 0,
    Defaulted = 1,  ///< The text had no declaration or no element, and a default stands in.
    Broken = 2,     ///< An element does not end or nests too deeply. There may be no root.
};

/// An XML document: a header and a root, either of which may be missing.
class CDomDocument {
public:
    CDomDocument() = default;
    explicit CDomDocument(const QString& path, CDomFilter* filter = nullptr) { load(path, filter); }
    /// A copy has the header and the tree, but no file of its own.
    CDomDocument(const CDomDocument& other) { *this = other; }
    CDomDocument& operator=(const CDomDocument& other);
    ~CDomDocument() { clear(); }

    CDomElement* getRoot() const { return root_.get(); }
    void setRoot(std::unique_ptr<CDomElement> root) { root_ = std::move(root); }
    /// Hands the tree to the caller and leaves an empty "root" element in its place.
    std::unique_ptr<CDomElement> detachRoot();
    CDomHeader* getHeader() const { return header_.get(); }
    void setHeader(std::unique_ptr<CDomHeader> header) { header_ = std::move(header); }

    /// Empties the document, after saving it if `setSaveOnDestroy` asked for that.
    void clear();
    /// Empties it without saving.
    void reset();

    /// Loading replaces the whole content. An empty text, or a file that cannot be read, is no error: it gives the
    /// default declaration and an empty "root" element.
    DomStatus load(const QString& path, CDomFilter* filter = nullptr);
    DomStatus loadText(std::string_view text);
    DomStatus loadTextW(QStringView text);
    DomStatus getStatus() const { return status_; }

    /// Writes a UTF-8 or a UTF-16 file, and makes the declaration say which. False unless all of it was written.
    [[nodiscard]] bool save(const QString& path, const DomWriteOptions& options = {});
    /// Appends to `memory`, with the declaration as it stands. The kind of output in `options` is not read.
    [[nodiscard]] bool saveToMemory(std::string& memory, DomWriteOptions options = {});
    /// Writes UTF-8 back to the file that was loaded, creating one that was missing. False when it could not be read,
    /// went through a filter, or gave any status but `Loaded`.
    bool save();
    void setSaveOnDestroy(bool save) { saveOnDestroy_ = save; }
    /// `domWriteDocument` of the header and the root.
    std::optional<std::string> writeTo(const DomWriteOptions& options);

    /// The attribute `key` of the element at the path `section` below the root; empty when either is missing.
    std::string getValue(std::string_view section, std::string_view key) const;
    /// Stores a value and creates the elements on the way. Without a value the attribute is removed; without a key,
    /// the element itself, unless it is the root.
    void setValue(std::string_view section, std::optional<std::string_view> key, std::optional<std::string_view> value);
    /// The element at the path `section` below the root, or null.
    CDomElement* findSection(std::string_view section) const { return root_ ? root_->findByPath(section) : nullptr; }
    /// Queries the element at `section`.
    std::vector<CDomElement*> query(std::string_view section, std::string_view query,
                                    int depthLimit = kDomAllLevels) const;

    void setFormat(const CDomFormat& format);
    /// Removes the flagged children and attributes of the root and of its children, and gives their number.
    int removeFlagged();
    std::size_t estimateSize() const;
    void compact();
    /// False without a header or a root.
    bool isValid() const { return header_ && root_ && root_->isValid(); }
    bool differs(const CDomDocument& other) const;

private:
    std::unique_ptr<CDomHeader> header_;
    std::unique_ptr<CDomElement> root_;
    QString fileName_;
    DomStatus status_ = DomStatus::Loaded;
    bool saveOnDestroy_ = false;
};

}  // namespace lumvex
