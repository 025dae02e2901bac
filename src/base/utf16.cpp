/*
 * Compares, searches, copies and recases UTF-16 text one unit at a time, without joining surrogate
 * pairs. Comparisons of two UTF-16 texts come down to one unit-by-unit difference, and searches go
 * through standard string views whose "not found" becomes -1. Caseless variants work on lowered
 * copies, while bounded copies share one routine that clamps the count to the buffer.
 */
#include "base/utf16.h"

#include <QString>
#include <algorithm>
#include <string>

#include "base/byte_strings.h"
#include "base/characters.h"

namespace lumvex {
namespace {

std::u16string_view unitsOf(QStringView text) {
    return {text.utf16(), static_cast<std::size_t>(text.size())};
}

std::u16string widenWithSign(std::string_view bytes) {
    std::u16string units;
    // Going through signed char gives the same units whether plain char is signed or not.
    for (const char byte : bytes)
        units += static_cast<char16_t>(static_cast<signed char>(byte));
    return units;
}

std::u16string lowered(QStringView text) {
    std::u16string units(unitsOf(text));
    u16LowerInPlace(units);
    return units;
}

int indexOrNone(std::size_t position) {
    return position == std::u16string_view::npos ? -1 : static_cast<int>(position);
}

}  // namespace

std::size_t u16StrLen(const char16_t* text) {
    return std::u16string_view(text).size();
}

std::size_t u16StrLenSafe(const char16_t* text) {
    return text ? u16StrLen(text) : 0;
}

std::size_t u16StrCopy(std::span<char16_t> destination, QStringView text) {
    // Without a zero in `text` the search gives npos, which the copy cuts down to what fits.
    return u16StrCopyN(destination, text, unitsOf(text).find(u'\0'));
}

std::size_t u16StrCopyN(std::span<char16_t> destination, QStringView text, std::size_t count) {
    // An empty buffer has no room even for the zero, and its size minus one would wrap around.
    if (destination.empty())
        return 0;
    const std::size_t copied = u16CopyViaQChar(destination.first(destination.size() - 1), text, count);
    destination[copied] = u'\0';
    return copied;
}

std::size_t u16StrCat(std::span<char16_t> destination, QStringView text) {
    // The old zero is overwritten by the first new unit. A buffer without a zero leaves an empty
    // span, so nothing is written and the result is 0. The result counts the appended units only.
    return u16StrCopy({std::ranges::find(destination, u'\0'), destination.end()}, text);
}

std::size_t u16CopyViaQChar(std::span<char16_t> destination, QStringView text, std::size_t count) {
    // The view's own copy also stops at the end of `text`, so `count` may exceed its length.
    return unitsOf(text).copy(destination.data(), std::min(count, destination.size()));
}

int u16StrCmp(QStringView a, QStringView b) {
    const auto [restA, restB] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    // "ab" against "abc" gives 0 - 99 = -99.
    return (restA == a.end() ? 0 : restA->unicode()) - (restB == b.end() ? 0 : restB->unicode());
}

int u16StrCmpSign(QStringView a, QStringView b) {
    return std::clamp(u16StrCmp(a, b), -1, 1);
}

int u16StrCmpBytes(QStringView a, std::string_view b) {
    return u16StrCmpSign(a, widenWithSign(b));
}

int u16StrCmpNoCase(QStringView a, QStringView b) {
    return u16StrCmpSign(lowered(a), lowered(b));
}

int u16StrCmpNoCase(QStringView a, std::string_view b) {
    // The bytes go first in this call, so the sign is turned to describe `a` against `b`.
    return std::clamp(-strCmpNoCase(b, a), -1, 1);
}

int u16StrChr(QStringView text, char16_t unit) {
    return indexOrNone(unitsOf(text).find(unit));
}

int u16StrRChr(QStringView text, char16_t unit) {
    return indexOrNone(unitsOf(text).rfind(unit));
}

int u16StrStr(QStringView text, QStringView needle) {
    return indexOrNone(unitsOf(text).find(unitsOf(needle)));
}

int u16StrStrNoCase(QStringView text, QStringView needle) {
    // Lowering replaces units one for one, so an index into the copy also holds for `text`.
    return u16StrStr(lowered(text), lowered(needle));
}

int u16StrPBrk(QStringView text, QStringView set) {
    return indexOrNone(unitsOf(text).find_first_of(unitsOf(set)));
}

int u16StrPBrk(QStringView text, std::string_view set) {
    return u16StrPBrk(text, widenWithSign(set));
}

void u16LowerInPlace(std::span<char16_t> text) {
    std::ranges::transform(text, text.begin(), u16ToLower);
}

void u16UpperInPlace(std::span<char16_t> text) {
    std::ranges::transform(text, text.begin(), u16ToUpper);
}

int u16RunLength(QStringView text, int index) {
    if (index < 0 || index >= text.size())
        return 0;
    const std::u16string_view rest = unitsOf(text.mid(index));
    // A run that reaches the end gives npos, which the minimum turns into the remaining length:
    // "aaa" from index 1 gives 2.
    return static_cast<int>(std::min(rest.find_first_not_of(rest.front()), rest.size()));
}

}  // namespace lumvex
