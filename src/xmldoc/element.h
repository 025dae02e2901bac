#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "xmldoc/header.h"
#include "xmldoc/node_list.h"
#include "xmldoc/nodes.h"
#include "xmldoc/output.h"

namespace lumvex {

/// The depth limit of a query that searches all descendants.
constexpr int kDomAllLevels = -1;

struct DomElementOptions {
    CDomElement* parent = nullptr;  ///< Only recorded: the element is not added to it.
    bool raw = false;               ///< The text is the name as it stands, not a start tag.
    int removalFlag = 0;
};

/// An XML element and the tree below it. All text is UTF-8, and names are compared in their plain form.
///
/// A child is owned, borrowed, or swapped out to a file. One that is swapped out keeps its index, but reads as null and
/// is passed over by every search. An index that names no node changes nothing, and gives null or the present count.
class CDomElement {
public:
    using Attributes = DomList<CDomAttribute, 20>;
    using Texts = DomList<CDomText, 4>;
    using Comments = DomList<CDomComment, 10>;
    using CDataSections = DomList<CDomCData, 10>;

    /// Takes the name and the attributes from a start tag, whose brackets may be left out.
    explicit CDomElement(std::string_view startTag = "<root />", const DomElementOptions& options = {});
    CDomElement(const CDomElement&) = delete;
    CDomElement& operator=(const CDomElement&) = delete;

    std::string getName(DomForm form = DomForm::Plain) const { return domFromStored(name_, form); }
    void setName(std::string_view name) { name_ = domEscape(name); }
    CDomElement* getParent() const { return parent_; }

    bool isRaw() const { return traits_.raw; }
    std::uint64_t getUserValue() const { return traits_.userValue; }
    void setUserValue(std::uint64_t value) { traits_.userValue = value; }
    int getRemovalFlag() const { return traits_.removalFlag; }
    void setRemovalFlag(int flag) { traits_.removalFlag = flag; }
    const CDomFormat& getFormat() const { return traits_.format; }
    /// Sets the format of the whole tree.
    void setFormat(CDomFormat format);

    int childCount() const { return children_.size(); }
    CDomElement* childAt(int index) const;
    /// The children that are in memory.
    std::vector<CDomElement*> children() const;
    /// -1 when `child` is not one.
    int indexOfChild(const CDomElement* child) const;
    bool containsChild(const CDomElement* child) const { return indexOfChild(child) >= 0; }
    int findChildIndex(std::string_view name) const;
    CDomElement* findChild(std::string_view name) const { return childAt(findChildIndex(name)); }
    /// A missing child is made from `startTag`, or from `name` when that is empty.
    CDomElement& findOrAddChild(std::string_view name, std::string_view startTag = {}, int removalFlag = 0);

    CDomElement& addChild(std::unique_ptr<CDomElement> child) { return insertChild(childCount(), std::move(child)); }
    /// `name` may be a whole start tag.
    CDomElement& addChildByName(std::string_view name) { return addChild(std::make_unique<CDomElement>(name)); }
    /// Appends when `index` names no child.
    CDomElement& insertChild(int index, std::unique_ptr<CDomElement> child);
    /// Gives the child, which then has the index `to`. One that is swapped out moves too, but gives null.
    CDomElement* moveChild(int from, int to);
    /// Gives the new count.
    int removeChild(int index) { return children_.removeAt(index); }
    void clearChildren() { children_.clear(); }
    /// Removes a child and hands it to the caller. Gives null for a borrowed child, which is removed all the same, and
    /// for one that cannot be swapped in, which stays.
    std::unique_ptr<CDomElement> detachChild(int index);

    /// Lists `child` without owning it or becoming its parent, and gives `index`. When that names no child, appends and
    /// gives the new count. `child` must outlive the loan, and must not hold this element.
    int addBorrowedChild(CDomElement& child, int index);
    /// Gives the number removed.
    int removeBorrowedChildren();

    /// Moves a child to a file in the current folder that is named after its place, such as "1-3.xmltmp". The file is
    /// deleted when the child comes back or is removed. False, with nothing changed, when the file exists or cannot be
    /// written, when the child or anything below it is borrowed, and when XML text would not bring it back as it is.
    bool swapOutChild(int index);
    /// False when the file cannot be read back; it is kept then.
    bool swapInChild(int index);
    bool loadSwappedChildren();
    /// Deletes the file of a swapped-out child, and so the child. Any other child stays.
    void deleteSwapFile(int index);

    const Attributes& attributes() const { return attributes_; }
    CDomAttribute* attributeAt(int index) { return attributes_.getAt(index); }
    int indexOfAttribute(const CDomAttribute* attribute) const { return attributes_.indexOf(attribute); }
    bool containsAttribute(const CDomAttribute* attribute) const { return indexOfAttribute(attribute) >= 0; }
    int findAttributeIndex(std::string_view name) const;
    CDomAttribute* findAttribute(std::string_view name) { return attributeAt(findAttributeIndex(name)); }
    const CDomAttribute* findAttribute(std::string_view name) const {
        return attributes_.getAt(findAttributeIndex(name));
    }
    /// `value` and `removalFlag` are those of a new attribute.
    CDomAttribute& findOrAddAttribute(std::string_view name, std::string_view value = {}, int removalFlag = 0);
    CDomAttribute& addAttribute(std::string_view name, std::string_view value, DomForm form = DomForm::Plain);
    CDomAttribute& appendAttribute(std::unique_ptr<CDomAttribute> attribute);
    std::unique_ptr<CDomAttribute> detachAttribute(int index);
    int removeAttribute(int index) { return attributes_.removeAt(index); }
    void clearAttributes() { attributes_.clear(); }

    const Texts& texts() const { return texts_; }
    CDomText* textAt(int index) { return texts_.getAt(index); }
    CDomText& addText(std::string_view text, int position, DomForm form = DomForm::Plain);
    CDomText& appendText(std::unique_ptr<CDomText> text, int position);
    int removeText(int index) { return texts_.removeAt(index); }
    void clearTexts() { texts_.clear(); }

    const Comments& comments() const { return comments_; }
    CDomComment& addComment(std::string_view text, int position);
    int removeComment(int index) { return comments_.removeAt(index); }
    void clearComments() { comments_.clear(); }

    const CDataSections& cdataSections() const { return cdataSections_; }
    CDomCData& addCData(std::string_view text, int position);
    int removeCData(int index) { return cdataSections_.removeAt(index); }
    void clearCData() { cdataSections_.clear(); }

    /// The number of ancestors.
    int depth() const;
    /// The names from the root down to this element, joined by backslashes.
    std::string getFullPath(DomForm form = DomForm::Plain) const;
    /// The index and a hyphen for each level below the root: "1-3-".
    std::string getPathId() const;
    /// Follows the first child of each name. An empty path gives this element.
    CDomElement* findByPath(std::string_view path);
    /// The descendants that meet every clause of `query`, as `xmldoc/query.h` describes it. Each comes after its own
    /// descendants.
    std::vector<CDomElement*> query(std::string_view query, int depthLimit = kDomAllLevels) const;

    /// A deep copy of the stored text, with default user values, flags and formats. Null when a child cannot be
    /// swapped in.
    std::unique_ptr<CDomElement> duplicate(CDomElement* parent = nullptr);
    /// Takes over copies of the attributes and children of `other` that are missing here, and merges children of the
    /// same name. With `overwrite`, the values of `other` win. False when a child cannot be swapped in.
    bool merge(CDomElement& other, bool overwrite);
    /// Without a comparison, by name and ignoring ASCII case. Children that are swapped out go last.
    void sortChildren(const std::function<bool(const CDomElement&, const CDomElement&)>& less = {});
    void sortAttributes(const std::function<bool(const CDomAttribute&, const CDomAttribute&)>& less = {});
    /// Removes the flagged ones here and, with `oneLevelDown`, in each child too. Gives the number removed.
    int removeFlaggedChildren(bool oneLevelDown);
    int removeFlaggedAttributes(bool oneLevelDown);

    /// Whether the stored names, values or texts of two trees, or their order, differ.
    bool differs(const CDomElement& other) const;
    /// Whether the whole tree is in memory and every node knows the element that owns it.
    bool isValid() const;
    /// A rough measure of the tree in bytes.
    std::size_t estimateSize() const;
    /// Gives up the spare capacity for children, attributes and comments throughout the tree.
    void compact();

    /// Appends the tree as UTF-8, indented as for `depth`, with CR LF line ends. Swapped-out children come back first;
    /// false when one cannot. The filter is not applied.
    [[nodiscard]] bool writeTree(std::string& text, int depth = 0, const DomWriteOptions& options = {});
    /// `domWriteDocument` with this element as the root.
    std::optional<std::string> writeWithHeader(const CDomHeader* header, const DomWriteOptions& options = {});
    /// Puts the text of the tree on the clipboard. False when a child cannot be swapped in.
    bool copyToClipboard();

private:
    /// What XML text does not hold of an element.
    struct Traits {
        std::uint64_t userValue = 0;
        int removalFlag = 0;
        bool raw = false;
        CDomFormat format{};
    };

    /// Owns the file of a swapped-out tree, and keeps in document order what the file does not hold.
    struct SwapFile {
        explicit SwapFile(QString ownedPath) : path(std::move(ownedPath)) {}
        SwapFile(const SwapFile&) = delete;
        SwapFile& operator=(const SwapFile&) = delete;
        ~SwapFile();

        void recordFrom(CDomElement& tree);
        void restoreTo(CDomElement& tree) const;

        QString path;
        std::vector<Traits> traits;
        std::vector<int> attributeFlags;
        std::vector<int> positions;  ///< A file cannot tell apart those at and beyond the child count.
    };

    /// Exactly one of the three is set.
    struct Child {
        std::unique_ptr<CDomElement> owned{};
        CDomElement* borrowed = nullptr;
        std::unique_ptr<SwapFile> swapFile{};

        CDomElement* element() const { return owned ? owned.get() : borrowed; }
    };

    void parseStartTag(std::string_view tag);
    /// Calls `visit` for this element and every one below it that is in memory, in document order.
    void forEachElement(const std::function<void(CDomElement&)>& visit);
    /// Calls `visit` for the texts, comments and CDATA sections of this element.
    void forEachContent(const std::function<void(DomContent&)>& visit);
    /// Whether anything in memory below this element is borrowed.
    bool holdsBorrowed() const;

    std::string name_;
    CDomElement* parent_;
    Traits traits_;
    DomList<Child, 20> children_;
    Attributes attributes_;
    Texts texts_;
    Comments comments_;
    CDataSections cdataSections_;
};

}  // namespace lumvex
