/*
 * Builds an element tree from XML text by cutting one tag after another off the front of a
 * string_view. takeTag delivers each tag with the text before it; domParse handles the top level,
 * and parseContent recurses through the elements inside. Before domParse builds an element with
 * content, domFindElementEnd walks the same tags, so the recursion can rely on an end tag and a
 * bounded depth. The tags are views into the caller's text, which must stay alive and unchanged
 * meanwhile.
 */
#include "xmldoc/parser.h"

#include <array>
#include <utility>

#include "base/byte_order.h"
#include "base/file_system.h"
#include "base/utf8.h"

namespace lumvex {
namespace {

enum class TagKind { Start, Empty, End, Comment, CData };

struct Tag {
    TagKind kind;
    std::string_view textBefore;
    std::string_view content;  ///< Of a comment or a section; otherwise the whole tag.
};

struct Delimiters {
    std::string_view open;
    std::string_view close;
    TagKind kind;
};

// Tried before findTagEnd, because a ">" inside these does not end them: "<!-- a > b -->" is one
// comment.
constexpr std::array<Delimiters, 3> kDelimited{
    {{"<![CDATA[", "]]>", TagKind::CData}, {"<!--", "-->", TagKind::Comment}, {"<?", "?>", TagKind::Comment}}};

/// The index of the ">" that closes the tag at the start of `text`.
std::size_t findTagEnd(std::string_view text) {
    for (std::size_t index = 0; index < text.size(); ++index) {
        const char c = text[index];
        if (c == '>')
            return index;
        // Quoted values are skipped whole, so the tag <a b="x>y"> ends at its second ">". An
        // apostrophe opens a value only after "=", blanks aside; the one in <it's> is an ordinary
        // character and the tag ends at index 5.
        if (c == '"' || (c == '\'' && domTrimEnd(text.substr(0, index)).ends_with('='))) {
            index = text.find(c, index + 1);
            if (index == text.npos)
                break;
        }
    }
    return text.npos;
}

/// Takes everything up to the end of the next tag off `text`. Nothing when no whole tag is left.
std::optional<Tag> takeTag(std::string_view& text) {
    // The caller's view is shortened only once a whole tag is found. On failure it keeps the
    // remainder, which domParse looks at after its loop.
    const std::size_t start = text.find('<');
    if (start == text.npos)
        return std::nullopt;
    const std::string_view before = text.substr(0, start);
    const std::string_view rest = text.substr(start);

    for (const auto& [open, close, kind] : kDelimited) {
        if (!rest.starts_with(open))
            continue;
        // The search starts behind the opening, so its dashes cannot serve as the closing ones:
        // "<!-->" is not a whole comment.
        const std::size_t end = rest.find(close, open.size());
        if (end == rest.npos)
            return std::nullopt;
        text = rest.substr(end + close.size());
        return Tag{kind, before, rest.substr(open.size(), end - open.size())};
    }

    const std::size_t end = findTagEnd(rest);
    if (end == rest.npos)
        return std::nullopt;
    const std::string_view tag = rest.substr(0, end + 1);
    text = rest.substr(tag.size());
    if (tag.starts_with("</"))
        return Tag{TagKind::End, before, tag};
    return Tag{tag.ends_with("/>") ? TagKind::Empty : TagKind::Start, before, tag};
}

/// Takes the content of `element` and its end tag off `text`.
void parseContent(CDomElement& element, std::string_view& text) {
    // Nested calls consume the end tags of their own elements, so an end tag seen here closes this
    // element, whatever its name. The child count at the moment of adding becomes a node's
    // position: in <a>x<b/>y</a>, x gets 0 and y gets 1.
    while (const std::optional<Tag> tag = takeTag(text)) {
        domAddTrimmedText(element, tag->textBefore);
        switch (tag->kind) {
            case TagKind::Start: parseContent(element.addChildByName(tag->content), text); break;
            case TagKind::Empty: element.addChildByName(tag->content); break;
            case TagKind::Comment: element.addComment(tag->content, element.childCount()); break;
            case TagKind::CData: element.addCData(tag->content, element.childCount()); break;
            case TagKind::End: return;
        }
    }
}

/// A value from single quotes may hold double ones, which it is written between.
std::string withoutDoubleQuotes(std::string_view value) {
    std::string stored;
    for (const char c : value) {
        if (c == '"')
            stored += "&quot;";
        else
            stored += c;
    }
    return stored;
}

QString decodeUtf16(std::string_view bytes) {
    QString text;
    // Takes two bytes at a time; an odd byte at the end is dropped.
    for (; bytes.size() >= sizeof(char16_t); bytes.remove_prefix(sizeof(char16_t)))
        text += QChar(readU16LE(bytes));
    return text;
}

}  // namespace

void CDomElement::parseStartTag(std::string_view tag) {
    // The name still includes the "<" here, so its size is what must come off the tag before the
    // "<" is erased: <item id="1"> loses five characters and gives "item". A bare name works too,
    // as the loop below then finds no quote and returns.
    std::string name(tag.substr(0, tag.find_first_of(" \t\r\n/>\"")));
    tag.remove_prefix(name.size());
    std::erase(name, '<');
    setName(name);

    for (tag = domTrimStart(tag); !tag.starts_with('>') && !tag.starts_with('/'); tag = domTrimStart(tag)) {
        // Without a complete quoted value the rest of the tag is ignored; attributes added before
        // it stay.
        const std::size_t equals = tag.find('=');
        const std::size_t open = tag.find_first_of("\"'", equals);
        const std::size_t close = open == tag.npos ? open : tag.find(tag[open], open + 1);
        if (close == tag.npos)
            return;
        addAttribute(tag.substr(0, equals), withoutDoubleQuotes(tag.substr(open + 1, close - open - 1)),
                     DomForm::Stored);
        tag.remove_prefix(close + 1);
    }
}

DomParseResult domParse(std::string_view text, CDomHeader& header) {
    std::unique_ptr<CDomElement> root;
    // takeTag moves text past the tag, while from still points before it, where domFindElementEnd
    // has to start.
    for (std::string_view from = text; const std::optional<Tag> tag = takeTag(text); from = text) {
        if (tag->kind == TagKind::Comment) {
            header.addComment(tag->content, root ? CDomHeader::kAfterRoot : CDomHeader::kBeforeRoot);
        } else if (tag->kind == TagKind::Empty && !root) {
            root = std::make_unique<CDomElement>(tag->content);
        } else if (tag->kind == TagKind::Start) {
            // Checked before anything is built, since parseContent itself limits no depth. A root
            // from an earlier element is still handed back.
            if (!domFindElementEnd(from))
                return {.root = std::move(root), .complete = false};
            root = std::make_unique<CDomElement>(tag->content);
            parseContent(*root, text);
        }
    }
    // A "<" left over here begins an unfinished tag. It counts as incomplete only without a root:
    // "<b" does, while "<a/> <b" does not.
    const bool endsInsideRootTag = !root && text.find('<') != text.npos;
    return {.root = std::move(root), .complete = !endsInsideRootTag};
}

std::optional<std::size_t> domFindElementEnd(std::string_view text) {
    std::string_view rest = text;
    int depth = 0;
    while (const std::optional<Tag> tag = takeTag(rest)) {
        // Anything that leaves the depth at 0 ends the search, so "<a/>" gives 4 at once.
        // "<a><b></b></a>" goes through depths 1, 2, 1, 0 and gives 14.
        if (tag->kind == TagKind::Start && ++depth > kDomMaxDepth)
            break;
        if (tag->kind == TagKind::End)
            --depth;
        if (depth <= 0)
            return text.size() - rest.size();
    }
    return std::nullopt;
}

void domAddTrimmedText(CDomElement& parent, std::string_view text) {
    text = domTrimEnd(domTrimStart(text));
    if (!text.empty())
        parent.addText(text, parent.childCount(), DomForm::Stored);
}

std::string_view domFindDeclaration(std::string_view text) {
    constexpr std::string_view kOpen = "<?xml";
    constexpr std::string_view kClose = "?>";
    const std::string_view rest =
        domTrimStart(text.substr(text.starts_with(kUtf8ByteOrderMark) ? kUtf8ByteOrderMark.size() : 0));
    const std::size_t close = rest.find(kClose);
    // The character after "<?xml" must be a blank or "?", which rules out "<?xml-stylesheet".
    if (!rest.starts_with(kOpen) || rest.find_first_of(" \t\r\n?", kOpen.size()) != kOpen.size() || close == rest.npos)
        return {};
    // Counts from the start of text, so the size of the result is what a caller has to skip: a
    // three-byte mark and a declaration of 21 bytes give 24.
    return text.substr(0, text.size() - rest.size() + close + kClose.size());
}

std::optional<std::string> readXmlFile(const QString& path, CDomFilter* filter) {
    const std::optional<QByteArray> file = readWholeFile(path);
    if (!file)
        return std::nullopt;
    std::string bytes = filter ? filter->decode(viewOf(*file)) : file->toStdString();
    // The mark is looked for after decoding because domWriteDocument filters last. Converted, it
    // becomes the UTF-8 mark that domFindDeclaration steps over.
    return bytes.starts_with(kUtf16ByteOrderMark) ? utf16ToUtf8(decodeUtf16(bytes)) : std::move(bytes);
}

}  // namespace lumvex
