/*
 * Turns each kind of value into UTF-8 through one `append` overload per type, chosen by visiting
 * the variant. Strings other than fixed vocabulary end up in the UTF-16 overload, which escapes
 * and filters character by character, unless a quick check finds nothing to change.
 */
#include "ooxml/xml_value.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

#include "base/utf8.h"

namespace lumvex {
namespace {

constexpr int kLeastHexDigits = 6;

constexpr std::string_view entityFor(char32_t character) {
    switch (character) {
        case U'"': return "&quot;";
        case U'&': return "&amp;";
        case U'<': return "&lt;";
        case U'>': return "&gt;";
        default: return {};
    }
}

bool isAllowedInXml(char32_t character) {
    if (character < U' ')
        return character == U'\t' || character == U'\n' || character == U'\r';
    // A surrogate that gets here has no partner, since pairs are combined before this check.
    return !QChar::isSurrogate(character) && character != 0xFFFE && character != 0xFFFF;
}

void append(std::string& /*out*/, std::monostate) {}

void append(std::string& out, const char* vocabulary) {
    out += vocabulary;
}

void append(std::string& out, QStringView text) {
    for (qsizetype i = 0; i < text.size() && !text[i].isNull(); ++i) {
        char32_t character = text[i].unicode();
        // A pair is read as one character and the second half skipped: D83D DE00 becomes U+1F600.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            character = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        if (const std::string_view entity = entityFor(character); !entity.empty())
            out += entity;
        else if (isAllowedInXml(character))
            appendUtf8(out, character);
    }
}

void append(std::string& out, std::string_view utf8) {
    // Control characters, NUL included, are not plain, so they take the slow path that drops them
    // or stops there.
    const auto isPlain = [](unsigned char byte) { return byte >= ' ' && byte < 0x80 && entityFor(byte).empty(); };
    if (std::ranges::all_of(utf8, isPlain))
        out += utf8;
    else
        append(out, QString::fromUtf8(utf8.data(), static_cast<int>(utf8.size())));
}

void append(std::string& out, QChar character) {
    append(out, QStringView(&character, 1));
}

void append(std::string& out, std::int64_t number) {
    // `digits10` is 18; two more make room for the 19th digit and a minus sign, so the conversion
    // always fits.
    std::array<char, std::numeric_limits<std::int64_t>::digits10 + 2> digits;
    out.append(digits.data(), std::to_chars(digits.begin(), digits.end(), number).ptr);
}

void append(std::string& out, Hex number) {
    for (int place = 2 * sizeof number.value - 1; place >= 0; --place) {
        const std::uint32_t rest = number.value >> 4 * place;
        // `rest` keeps all higher digits, so zeros after the first digit are written too. 0xFF
        // gives 0000FF, and 0x1234567 gives 1234567.
        if (rest != 0 || place < kLeastHexDigits)
            out += "0123456789ABCDEF"[rest & 0xF];
    }
}

}  // namespace

void XmlValue::appendAsAttribute(std::string& out) const {
    std::visit([&out](auto value) { append(out, value); }, value_);
}

void XmlValue::appendAsText(std::string& out) const {
    // Viewing the vocabulary as a `std::string_view` selects the escaping overload. The pointer is
    // not null, because the constructor turns null into an absent value.
    if (const auto* vocabulary = std::get_if<const char*>(&value_))
        append(out, std::string_view(*vocabulary));
    else
        appendAsAttribute(out);
}

}  // namespace lumvex
