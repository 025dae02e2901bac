#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "xmldoc/node_list.h"
#include "xmldoc/nodes.h"

namespace lumvex {

/// The XML declaration of a stand-alone document in `encoding`.
std::string domDeclaration(std::string_view encoding = "UTF-8");

/// What surrounds the root element: the declaration and comments.
class CDomHeader {
public:
    using Comments = DomList<CDomComment, 10, 5>;

    /// The positions of its comments.
    static constexpr int kBeforeRoot = 0;
    static constexpr int kAfterRoot = 1;

    explicit CDomHeader(std::string_view declaration = {}) : declaration_(declaration) {}
    CDomHeader(const CDomHeader& other);
    CDomHeader& operator=(const CDomHeader&) = delete;

    const std::string& getDeclaration() const { return declaration_; }
    void setDeclaration(std::string_view declaration) { declaration_ = declaration; }

    const Comments& comments() const { return comments_; }
    CDomComment& addComment(std::string_view text, int position);

    /// Appends the lines of one position; the declaration leads those before the root.
    void write(std::string& text, int position) const;

    bool differs(const CDomHeader& other) const;
    std::size_t estimateSize() const;
    void compact() { comments_.compact(); }

private:
    std::string declaration_;
    Comments comments_;
};

}  // namespace lumvex
