#include "xmldoc/header.h"

#include "xmldoc/output.h"

namespace lumvex {

std::string domDeclaration(std::string_view encoding) {
    return R"(<?xml version="1.0" encoding=")" + std::string(encoding) + R"(" standalone="yes" ?>)";
}

CDomHeader::CDomHeader(const CDomHeader& other) : declaration_(other.declaration_) {
    for (const CDomComment& comment : other.comments_)
        addComment(comment.getText(), comment.getPosition());
}

CDomComment& CDomHeader::addComment(std::string_view text, int position) {
    return comments_.add(std::make_unique<CDomComment>(text, position));
}

void CDomHeader::write(std::string& text, int position) const {
    if (position == kBeforeRoot)
        text.append(declaration_).append(kDomLineEnd);
    for (const CDomComment& comment : comments_) {
        if (comment.getPosition() == position)
            text.append(comment.markup()).append(kDomLineEnd);
    }
}

}  // namespace lumvex
