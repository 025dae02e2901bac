/*
 * Splits backslash-separated paths and follows the links between elements to build or resolve
 * them; the upward walks recurse until an element has no parent.
 */
#include "xmldoc/paths.h"

#include <algorithm>

#include "base/number_text.h"
#include "xmldoc/element.h"

namespace lumvex {

std::vector<std::string_view> domSplitPath(std::string_view path) {
    std::vector<std::string_view> names;
    while (!path.empty()) {
        names.push_back(path.substr(0, path.find(kDomPathSeparator)));
        // The last name has no separator behind it, hence the minimum. A separator at the end adds
        // no empty name, but a doubled one does.
        path.remove_prefix(std::min(names.back().size() + 1, path.size()));
    }
    return names;
}

int CDomElement::depth() const {
    return parent_ ? parent_->depth() + 1 : 0;
}

std::string CDomElement::getFullPath(DomForm form) const {
    return parent_ ? parent_->getFullPath(form) + kDomPathSeparator + getName(form) : getName(form);
}

std::string CDomElement::getPathId() const {
    // The root adds nothing, so its own id is empty; indices 0 and 2 on the way down give "0-2-".
    return parent_ ? parent_->getPathId() + intToString(parent_->indexOfChild(this)) + '-' : std::string();
}

CDomElement* CDomElement::findByPath(std::string_view path) {
    // The search starts below this element, whereas getFullPath begins with the root's own name.
    // An empty path gives this element.
    CDomElement* element = this;
    for (const std::string_view name : domSplitPath(path)) {
        element = element->findChild(name);
        if (!element)
            break;
    }
    return element;
}

}  // namespace lumvex
