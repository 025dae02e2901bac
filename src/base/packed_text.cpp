#include "base/packed_text.h"

#include <algorithm>

#include "base/byte_order.h"

namespace lumvex {
namespace {

void mapSingleBytes(std::span<char> bytes, char (*map)(char)) {
    for (std::size_t index = 0; index < bytes.size(); ++index) {
        if (index + 1 < bytes.size() && opensBytePair(bytes[index], bytes[index + 1]))
            ++index;
        else
            bytes[index] = map(bytes[index]);
    }
}

char16_t takeCode(std::string_view& bytes, bool pair) {
    const char16_t code = pair ? pairOfBytes(bytes[0], bytes[1]) : widenByte(bytes[0]);
    bytes.remove_prefix(pair ? 2 : 1);
    return code;
}

QStringView atMost(int length, QStringView text) {
    return text.left(std::clamp<qsizetype>(length, 0, text.size()));
}

}  // namespace

QString widenBytes(std::string_view bytes) {
    return QString::fromLatin1(bytes.data(), static_cast<int>(bytes.size()));
}

char16_t takeDbcsCode(std::string_view& bytes) {
    return takeCode(bytes, bytes.size() > 1 && opensBytePair(bytes[0], bytes[1]));
}

QString dbcsToU16Codes(std::string_view bytes) {
    QString codes;
    while (!bytes.empty())
        codes += QChar(takeDbcsCode(bytes));
    return codes.replace("\r\n", "\n");
}

std::string u16CodesToDbcs(QStringView codes) {
    std::string bytes;
    for (const QChar code : codes) {
        const auto low = static_cast<char>(code.cell());
        if (code.row() != 0)
            bytes.append({static_cast<char>(code.row()), low});
        else if (low == '\n')
            bytes += "\r\n";
        else
            bytes += isAsciiChar(low) ? low : ' ';
    }
    return bytes;
}

void bytesLowerSkipDbcs(std::span<char> bytes) {
    mapSingleBytes(bytes, toLowerChar);
}

void bytesUpperSkipDbcs(std::span<char> bytes) {
    mapSingleBytes(bytes, toUpperChar);
}

QString bytePairsToU16(std::string_view bytes) {
    QString units;
    for (; bytes.size() >= 2; bytes.remove_prefix(2))
        units += QChar(pairOfBytes(bytes[0], bytes[1]));
    return units;
}

bool hasAsciiHighPair(std::string_view bytes) {
    const QString units = bytePairsToU16(bytes);
    return std::ranges::none_of(units, [](QChar unit) { return unit.row() < 0x80 && unit.cell() != 0; });
}

std::string qstringToBytes(QStringView text, int maxLength) {
    std::string bytes;
    for (const QChar character : atMost(maxLength, text))
        bytes.append({static_cast<char>(character.row()), static_cast<char>(character.cell())});
    std::erase(bytes, '\0');
    return bytes;
}

QString bytesToQString(std::string_view bytes, int maxLength) {
    QString text;
    while (!bytes.empty() && text.size() < maxLength) {
        const bool pair = !isAsciiChar(bytes[0]);
        if (pair && bytes.size() == 1)
            break;
        text += QChar(takeCode(bytes, pair));
    }
    return text;
}

std::string qstringToUtf16Bytes(QStringView text) {
    std::string bytes;
    for (const QChar character : atMost(kShortNameLength, text))
        bytes += littleEndianBytes(character.unicode());
    return bytes + '\0';
}

QString bytesToUtf16CollapseCrLf(std::string_view bytes) {
    return widenBytes(bytes).replace("\r\n", "\n");
}

}  // namespace lumvex
