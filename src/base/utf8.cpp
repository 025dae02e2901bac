/*
 * Converts between UTF-8 and UTF-16, with several decoders that differ in how they meet malformed
 * input. The strict path takes one checked character at a time and consumes nothing on failure,
 * which lets its callers choose between stopping and falling back to single bytes. The lenient
 * decoders share a loop that trusts the length given for a lead byte and leaves the following
 * bytes unchecked. Encoding goes character by character and puts U+FFFD for whatever is not a
 * Unicode scalar value.
 */
#include "base/utf8.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>

#include "base/characters.h"

namespace lumvex {
namespace {

constexpr std::size_t kLongestSequence = 4;
constexpr int kBitsPerContinuation = 6;
constexpr unsigned kContinuationBits = 0x3F;
constexpr unsigned kContinuationMark = 0x80;

// By the length of the sequence.
constexpr std::array<char32_t, kLongestSequence + 1> kSmallestCodePoint{0, 0, 0x80, 0x800, 0x10000};
constexpr std::array<unsigned, kLongestSequence + 1> kLeadMark{0, 0, 0xC0, 0xE0, 0xF0};
// Masks that keep the payload of a lead byte, by sequence length.
constexpr std::array<unsigned, kLongestSequence + 1> kLeadBits{0, 0x7F, 0x1F, 0x0F, 0x07};

std::size_t leadingOnes(char byte) {
    // The count tells the byte's role: 0 for ASCII, 1 for a continuation, and 2 to 4 for the lead
    // of a sequence that long.
    return static_cast<std::size_t>(std::countl_one(static_cast<unsigned char>(byte)));
}

bool isContinuation(char byte) {
    return leadingOnes(byte) == 1;
}

/// The length of the sequence that `lead` opens, or 0 when it opens none.
std::size_t sequenceLength(char lead) {
    const std::size_t ones = leadingOnes(lead);
    if (ones == 0)
        return 1;
    // Continuation bytes and 0xF8 to 0xFF open nothing.
    return ones == 1 || ones > kLongestSequence ? 0 : ones;
}

bool isCharacter(char32_t codePoint) {
    return codePoint <= QChar::LastValidCodePoint && !QChar::isSurrogate(codePoint);
}

char32_t valueOf(std::string_view sequence) {
    // Needs one to four bytes, since the size picks the mask. E2 82 AC gives 2, then 0x82, then
    // 0x20AC.
    char32_t value = static_cast<unsigned char>(sequence.front()) & kLeadBits[sequence.size()];
    for (const char byte : sequence.substr(1))
        value = value << kBitsPerContinuation | (static_cast<unsigned char>(byte) & kContinuationBits);
    return value;
}

/// Takes the character at the start of `bytes`; nothing, and no byte, unless a sound sequence stands there.
std::optional<char32_t> takeCharacter(std::string_view& bytes) {
    const std::size_t length = bytes.empty() ? 0 : sequenceLength(bytes.front());
    // The length tests come first: a length of 0 would wrap in `length - 1`, and one beyond the
    // input would check too few bytes.
    if (length == 0 || length > bytes.size() || !std::ranges::all_of(bytes.substr(1, length - 1), isContinuation))
        return std::nullopt;
    const char32_t codePoint = valueOf(bytes.substr(0, length));
    // Refuses overlong forms such as C0 80, whose value 0 needs only one byte, and also surrogates
    // and values above 0x10FFFF.
    if (codePoint < kSmallestCodePoint[length] || !isCharacter(codePoint))
        return std::nullopt;
    bytes.remove_prefix(length);
    return codePoint;
}

/// Decodes with the lengths that `lengthOf` gives to lead bytes; 0 stands for a byte that becomes "?".
template <typename LengthOf>
QString decodeUnchecked(std::string_view bytes, LengthOf lengthOf) {
    QString text;
    while (!bytes.empty()) {
        const std::size_t length = lengthOf(bytes.front());
        // A sequence cut off by the end of the input is dropped, and decoding ends there.
        if (length > bytes.size())
            break;
        appendUtf16(text, length == 0 ? U'?' : valueOf(bytes.substr(0, length)));
        // A length of 0 still consumes its one byte, or the loop would not advance.
        bytes.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return text;
}

}  // namespace

void appendUtf16(QString& text, char32_t codePoint) {
    if (QChar::requiresSurrogates(codePoint))
        text.append(QChar(QChar::highSurrogate(codePoint))).append(QChar(QChar::lowSurrogate(codePoint)));
    else
        text.append(QChar(static_cast<char16_t>(codePoint)));
}

void appendUtf8(std::string& bytes, char32_t codePoint) {
    if (!isCharacter(codePoint))
        codePoint = QChar::ReplacementCharacter;
    std::size_t length = 1;
    // Testing the length first keeps the index within the table. 0x20AC passes 0x80 and 0x800 but
    // not 0x10000, so it takes 3 bytes.
    while (length < kLongestSequence && codePoint >= kSmallestCodePoint[length + 1])
        ++length;

    // The lead byte takes the topmost bits, and each further byte the next six. For 0x20AC the
    // shifts 12, 6 and 0 give E2, 82 and AC.
    int shift = static_cast<int>(length - 1) * kBitsPerContinuation;
    bytes += static_cast<char>(kLeadMark[length] | codePoint >> shift);
    while ((shift -= kBitsPerContinuation) >= 0)
        bytes += static_cast<char>(kContinuationMark | (codePoint >> shift & kContinuationBits));
}

void appendUtf8(std::string& bytes, QStringView text) {
    for (qsizetype index = 0; index < text.size(); ++index) {
        char32_t codePoint = text[index].unicode();
        // A surrogate without its partner goes on alone and is encoded as U+FFFD.
        if (text[index].isHighSurrogate() && index + 1 < text.size() && text[index + 1].isLowSurrogate()) {
            codePoint = QChar::surrogateToUcs4(text[index], text[index + 1]);
            ++index;
        }
        appendUtf8(bytes, codePoint);
    }
}

std::string utf16ToUtf8(QStringView text, std::size_t maxBytes) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    appendUtf8(bytes, text);
    if (bytes.size() > maxBytes) {
        // Looks at the first byte to be cut off. While it continues a character, the cut moves
        // back to that character's lead byte, so no partial sequence remains: E2 82 AC limited to
        // 2 bytes becomes empty. The loop ends at index 0 at the latest, because the encoded text
        // starts with a lead byte.
        while (isContinuation(bytes[maxBytes]))
            --maxBytes;
        bytes.resize(maxBytes);
    }
    return bytes;
}

std::size_t utf16ToUtf8Copy(std::span<char> destination, QStringView text) {
    if (destination.empty())
        return 0;
    // One byte is held back for the terminating zero, which the result does not count.
    const std::string bytes = utf16ToUtf8(text, destination.size() - 1);
    *std::ranges::copy(bytes, destination.begin()).out = '\0';
    return bytes.size();
}

std::string utf8EncodeValues(std::span<const char32_t> values) {
    QString text;
    for (const char32_t value : values)
        text.append(QChar(static_cast<char16_t>(value)));
    // The replacement comes before encoding, so U+FFFD among the values becomes a space, while a
    // lone surrogate still comes out as U+FFFD.
    return utf16ToUtf8(text.replace(QChar::ReplacementCharacter, ' '));
}

QString utf8DecodeToU16(std::string_view bytes) {
    QString text;
    text.reserve(static_cast<int>(bytes.size()));
    // Stops at the first unsound sequence and keeps the text before it.
    while (const std::optional<char32_t> codePoint = takeCharacter(bytes))
        appendUtf16(text, *codePoint);
    return text;
}

QString utf8OrLatin1ToU16(std::string_view bytes) {
    QString text;
    while (!bytes.empty()) {
        if (const std::optional<char32_t> codePoint = takeCharacter(bytes)) {
            appendUtf16(text, *codePoint);
        } else {
            // Only the lead byte is taken as Latin-1, and decoding resumes right after it: E9 61
            // gives "éa".
            text += QChar(widenByte(bytes.front()));
            bytes.remove_prefix(1);
        }
    }
    return text;
}

QString utf8ToU16Lenient(std::string_view bytes) {
    // A stray continuation byte is read as the lead of a pair and takes the next byte with it: 81
    // 82 gives 0x42, "B".
    return decodeUnchecked(bytes, [](char lead) { return isContinuation(lead) ? 2 : sequenceLength(lead); });
}

QString utf8ToWideSimple(std::string_view bytes) {
    // Four-byte leads are read as three bytes, so F0 9F 98 80 gives U+07D8 and then "?" for the
    // byte left over.
    return decodeUnchecked(bytes.substr(0, bytes.find('\0')),
                           [](char lead) { return leadingOnes(lead) >= 3 ? 3 : sequenceLength(lead); });
}

bool isValidUtf8(std::string_view bytes) {
    while (!bytes.empty()) {
        const std::string_view sequence = bytes.substr(0, sequenceLength(bytes.front()));
        // An empty sequence means that the byte opens none. A zero byte also fails the text,
        // whereas empty input passes.
        if (sequence.empty() || sequence.front() == '\0' || !std::ranges::all_of(sequence.substr(1), isContinuation))
            return false;
        bytes.remove_prefix(sequence.size());
    }
    return true;
}

}  // namespace lumvex
