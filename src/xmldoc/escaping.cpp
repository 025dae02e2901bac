#include "xmldoc/escaping.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>

#include "base/utf8.h"

namespace lumvex {
namespace {

struct Entity {
    char character;
    std::string_view text;
};

constexpr std::array<Entity, 5> kEntities{
    {{'&', "&amp;"}, {'<', "&lt;"}, {'>', "&gt;"}, {'"', "&quot;"}, {'\'', "&apos;"}}};

constexpr std::string_view kReferenceStart = "&#";

/// Resolves a character reference at the start of `text`, and gives its length; 0 when there is none.
std::size_t resolveReference(std::string_view text, std::string& plain) {
    if (!text.starts_with(kReferenceStart))
        return 0;
    std::string_view digits = text.substr(kReferenceStart.size());
    const bool hexadecimal = digits.starts_with('x') || digits.starts_with('X');
    digits.remove_prefix(hexadecimal ? 1 : 0);

    std::uint32_t codePoint = 0;  // stays 0 when the number is too large
    const char* const end =
        std::from_chars(digits.data(), digits.data() + digits.size(), codePoint, hexadecimal ? 16 : 10).ptr;
    if (end == digits.data())
        return 0;
    appendUtf8(plain, codePoint != 0 ? char32_t{codePoint} : U'\uFFFD');
    const auto length = static_cast<std::size_t>(end - text.data());
    return text.substr(length).starts_with(';') ? length + 1 : length;
}

/// Resolves whatever the ampersand at the start of `text` opens, and gives its length.
std::size_t resolveAmpersand(std::string_view text, std::string& plain) {
    if (const std::size_t length = resolveReference(text, plain))
        return length;
    for (const Entity& entity : kEntities) {
        if (text.starts_with(entity.text)) {
            plain += entity.character;
            return entity.text.size();
        }
    }
    plain += '&';
    return 1;
}

}  // namespace

std::string domEscape(std::string_view text, DomReferences references) {
    std::string escaped;
    escaped.reserve(text.size());
    for (; !text.empty(); text.remove_prefix(1)) {
        const auto entity = std::ranges::find(kEntities, text.front(), &Entity::character);
        if (entity == kEntities.end() || (references == DomReferences::Keep && text.starts_with(kReferenceStart)))
            escaped += text.front();
        else
            escaped += entity->text;
    }
    return escaped;
}

std::string domUnescape(std::string_view text) {
    std::string plain;
    for (std::size_t ampersand = text.find('&'); ampersand != text.npos; ampersand = text.find('&')) {
        plain += text.substr(0, ampersand);
        text.remove_prefix(ampersand + resolveAmpersand(text.substr(ampersand), plain));
    }
    return plain += text;
}

std::string domToStored(std::string_view text, DomForm form) {
    return form == DomForm::Stored ? std::string(text) : domEscape(text);
}

std::string domFromStored(std::string_view text, DomForm form) {
    return form == DomForm::Stored ? std::string(text) : domUnescape(text);
}

std::string_view domTrimStart(std::string_view text) {
    return text.substr(std::min(text.find_first_not_of(kDomBlanks), text.size()));
}

std::string_view domTrimEnd(std::string_view text) {
    return text.substr(0, text.find_last_not_of(kDomBlanks) + 1);
}

}  // namespace lumvex
