/*
 * Reads and writes single named values of an XML document that is either in memory or in a file.
 * Getters go through readFrom and setters through edit, the two helpers that know which kind of
 * store they have. The typed functions only convert: getters build on domGetString, setters on
 * domSetString, so text is UTF-8 at that level. With a path, each setter call loads the file,
 * changes it and saves it, so a caller with many values does less work with a document of its own,
 * which edit changes without saving.
 */
#include "xmldoc/value_store.h"

#include <optional>

#include "base/code_pages.h"
#include "base/file_system.h"
#include "base/number_text.h"
#include "base/utf8.h"
#include "xmldoc/numbers.h"
#include "xmldoc/parser.h"

namespace lumvex {
namespace {

/// Gives what `read` makes of the store's document.
template <typename Read>
auto readFrom(const DomStore& store, Read read) {
    // The temporary document lives only until `read` returns, so `read` must give copies, never
    // pointers or views into it.
    if (const QString* path = std::get_if<QString>(&store))
        return read(CDomDocument(*path));
    return read(std::get<0>(store).get());
}

/// Lets `change` work on the store's document, and keeps the result when it gives true.
bool edit(const DomStore& store, const std::function<bool(CDomDocument&)>& change) {
    const QString* path = std::get_if<QString>(&store);
    // A document in memory is changed in place; saving it is left to its owner.
    if (!path)
        return change(std::get<0>(store));

    const std::optional<std::string> text = readXmlFile(*path);
    CDomDocument document;
    // No text from a file that does not exist means a new document. No text from one that does
    // exist is an error, and going on would replace its content with almost nothing.
    if ((!text && sysFileExists(*path)) || document.loadText(text.value_or("")) == DomStatus::Broken)
        return false;
    // When `change` gives false, nothing is saved and the file stays as it was.
    return change(document) && document.save(*path);
}

}  // namespace

std::string domGetString(const DomStore& store, std::string_view section, std::string_view key,
                         std::string_view fallback) {
    std::string value = readFrom(store, [&](const CDomDocument& document) { return document.getValue(section, key); });
    return value.empty() ? std::string(fallback) : value;
}

std::string domGetStringCodePage(const DomStore& store, std::string_view section, std::string_view key,
                                 std::string_view fallback, int codePage) {
    // The fallback is not passed down, since it would then be converted from UTF-8 like a stored
    // value.
    const std::string value = domGetString(store, section, key);
    return value.empty() ? std::string(fallback) : wideToMultiByte(codePage, utf8DecodeToU16(value));
}

int domGetInt(const DomStore& store, std::string_view section, std::string_view key, int fallback) {
    // The cast keeps the low 32 bits: 4294967295, which domSetInt stores for -1, becomes -1 again.
    return static_cast<int>(domGetInt64(store, section, key, fallback));
}

std::int64_t domGetInt64(const DomStore& store, std::string_view section, std::string_view key, std::int64_t fallback) {
    const std::string value = domGetString(store, section, key);
    // Only an empty value gives the fallback; text that is no number is left to domParseInt64.
    return value.empty() ? fallback : domParseInt64(value);
}

float domGetFloat(const DomStore& store, std::string_view section, std::string_view key, float fallback) {
    const std::string value = domGetString(store, section, key);
    return value.empty() ? fallback : domParseFloat(value);
}

bool domSetString(const DomStore& store, std::string_view section, std::string_view key, std::string_view value) {
    return edit(store, [&](CDomDocument& document) {
        document.setValue(section, key, value);
        return true;
    });
}

bool domSetStringW(const DomStore& store, std::string_view section, std::string_view key, QStringView value) {
    return domSetString(store, section, key, utf16ToUtf8(value));
}

bool domSetStringWFile(const QString& path, std::string_view section, std::string_view key, QStringView value) {
    // The path converts to the DomStore alternative that names a file.
    return domSetStringW(path, section, key, value);
}

bool domSetStringAnsi(const DomStore& store, std::string_view section, std::string_view key, std::string_view value) {
    return domSetStringW(store, section, key, multiByteToWide(kDefaultCodePage, value));
}

bool domSetInt(const DomStore& store, std::string_view section, std::string_view key, int value) {
    // Going through 32 unsigned bits keeps the sign from being extended: -1 is stored as
    // 4294967295, not as "-1".
    return domSetInt64(store, section, key, static_cast<std::uint32_t>(value));
}

bool domSetInt64(const DomStore& store, std::string_view section, std::string_view key, std::int64_t value) {
    return domSetString(store, section, key, std::to_string(value));
}

bool domSetFloat(const DomStore& store, std::string_view section, std::string_view key, float value) {
    return domSetString(store, section, key, formatFixed(value));
}

bool domRenameElement(const DomStore& store, std::string_view section, std::string_view name) {
    return edit(store, [&](CDomDocument& document) {
        CDomElement* element = document.findSection(section);
        if (element)
            element->setName(name);
        // False for a missing element also keeps edit from saving, so no file is created or
        // rewritten.
        return element != nullptr;
    });
}

// An empty list means either no such element or one without attributes.
std::vector<DomNamedValue> domListAttributes(const DomStore& store, std::string_view section) {
    return readFrom(store, [&](const CDomDocument& document) {
        std::vector<DomNamedValue> values;
        if (const CDomElement* element = document.findSection(section)) {
            for (const CDomAttribute& attribute : element->attributes())
                values.push_back({attribute.getName(), attribute.getValue()});
        }
        return values;
    });
}

// Names come in the order of the children, and repeated names are kept.
std::vector<std::string> domListChildren(const DomStore& store, std::string_view section) {
    return readFrom(store, [&](const CDomDocument& document) {
        std::vector<std::string> names;
        if (const CDomElement* element = document.findSection(section)) {
            for (const CDomElement* child : element->children())
                names.push_back(child->getName());
        }
        return names;
    });
}

}  // namespace lumvex
