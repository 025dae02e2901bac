#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "xmldoc/escaping.h"

namespace lumvex {

class CDomElement;
class CDomHeader;

/// Where a tree is written to. In memory, a start tag that is followed by inline text still ends its line.
enum class DomOutput { Utf8File = 0, Memory = 1, Utf16File = 3 };

/// Changes the bytes of a document on their way to a file and back, to pack or encrypt them for example.
class CDomFilter {
public:
    virtual ~CDomFilter() = default;
    virtual std::string encode(std::string_view bytes) = 0;
    virtual std::string decode(std::string_view bytes) = 0;
};

struct DomWriteOptions {
    DomOutput kind = DomOutput::Utf8File;
    DomForm form = DomForm::Stored;  ///< Of names, values and texts. Only the stored form is sure to be XML.
    bool withChildren = true;
    CDomFilter* filter = nullptr;
};

/// How an element is laid out in a file.
struct CDomFormat {
    static constexpr int kMaxIndentCount = 50;

    bool useSpaces = false;   ///< Indent with blanks in place of tabs.
    int indentCount = 1;      ///< Characters for each level.
    bool inlineText = false;  ///< Texts get no line of their own.
};

constexpr std::string_view kDomLineEnd = "\r\n";
constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16ByteOrderMark = "\xFF\xFE";

/// The bytes of a document, which may lack its header or its root: encoded as the kind of output asks, then filtered.
/// Nothing when a swapped-out element cannot be brought back.
std::optional<std::string> domWriteDocument(const CDomHeader* header, CDomElement* root,
                                            const DomWriteOptions& options);

/// Appends UTF-8 `text` to `bytes` as little-endian UTF-16.
void domWriteUtf16(std::string& bytes, std::string_view text);

}  // namespace lumvex
