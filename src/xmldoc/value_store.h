#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "xmldoc/document.h"

namespace lumvex {

/// Where named values are kept: a document, or the path of an XML file that is read anew at every call.
///
/// A value is the attribute `key` of the element at the path `section` below the root. Getters give their fallback for
/// one that is missing or empty. Setters create what is missing, the file included; they give false when the file
/// cannot be written, and leave one alone that they cannot read or parse.
using DomStore = std::variant<std::reference_wrapper<CDomDocument>, QString>;

std::string domGetString(const DomStore& store, std::string_view section, std::string_view key,
                         std::string_view fallback = {});
/// The value in the bytes of `codePage`. The fallback is given back as it is.
std::string domGetStringCodePage(const DomStore& store, std::string_view section, std::string_view key,
                                 std::string_view fallback, int codePage);
int domGetInt(const DomStore& store, std::string_view section, std::string_view key, int fallback = 0);
std::int64_t domGetInt64(const DomStore& store, std::string_view section, std::string_view key,
                         std::int64_t fallback = 0);
float domGetFloat(const DomStore& store, std::string_view section, std::string_view key, float fallback = 0);

bool domSetString(const DomStore& store, std::string_view section, std::string_view key, std::string_view value);
bool domSetStringW(const DomStore& store, std::string_view section, std::string_view key, QStringView value);
bool domSetStringWFile(const QString& path, std::string_view section, std::string_view key, QStringView value);
/// `value` is in the default code page.
bool domSetStringAnsi(const DomStore& store, std::string_view section, std::string_view key, std::string_view value);
/// Stored without a sign, as its 32 bits, which `domGetInt` reads back as the same number.
bool domSetInt(const DomStore& store, std::string_view section, std::string_view key, int value);
bool domSetInt64(const DomStore& store, std::string_view section, std::string_view key, std::int64_t value);
/// Stored with six decimals.
bool domSetFloat(const DomStore& store, std::string_view section, std::string_view key, float value);

/// False also when there is no such element.
bool domRenameElement(const DomStore& store, std::string_view section, std::string_view name);

struct DomNamedValue {
    std::string name;
    std::string value;

    bool operator==(const DomNamedValue&) const = default;
};

std::vector<DomNamedValue> domListAttributes(const DomStore& store, std::string_view section);
std::vector<std::string> domListChildren(const DomStore& store, std::string_view section);

struct DomVersion {
    int major;
    int minor;
    std::string_view date;
};

constexpr DomVersion domGetVersion() {
    return {.major = 1, .minor = 0, .date = "01-01-2026"};
}

}  // namespace lumvex
