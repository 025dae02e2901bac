#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct _xmlDoc;

namespace lumvex::test {

/// An XML text as libxml2 reads it, queried with XPath.
///
/// Queries use the document's own prefixes; elements of a default namespace go by their bare names:
/// `xml.text("//w:r[1]/w:t")`, `xml.all("//row/c/@r")`. Ill-formed XML, an undeclared prefix and a bad query throw.
class Xml {
public:
    explicit Xml(std::string_view text);

    /// The text of every node that `query` selects, in document order.
    std::vector<std::string> all(const std::string& query) const;
    /// The qualified name of every node that `query` selects.
    std::vector<std::string> names(const std::string& query) const;
    /// The text of the first node that `query` selects. Throws when there is none.
    std::string text(const std::string& query) const;
    int count(const std::string& query) const { return static_cast<int>(all(query).size()); }

private:
    std::shared_ptr<_xmlDoc> document_;
};

}  // namespace lumvex::test
