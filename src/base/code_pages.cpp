/*
 * Converts between bytes in a numbered code page and UTF-16, through Qt's codecs or, for page
 * 65001, through the UTF-8 helpers. A process-wide selector supplies the page wherever 0 is
 * passed, so those results depend on the last `setCodePageSelector`. The double-byte functions
 * build on the default-page conversions and handle one code or one UTF-16 unit at a time.
 */
#include "base/code_pages.h"

#include <QTextCodec>
#include <algorithm>
#include <array>
#include <atomic>

#include "base/characters.h"
#include "base/packed_text.h"
#include "base/utf8.h"

namespace lumvex {
namespace {

struct DoubleBytePage {
    int number;
    const char* codec;
};

constexpr std::array<DoubleBytePage, 4> kDoubleBytePages{
    {{932, "Shift_JIS"}, {936, "GBK"}, {949, "windows-949"}, {950, "Big5"}}};

constexpr std::uint16_t kLastUnconvertedCode = 160;

// Atomic, so that one thread may set it while others convert.
std::atomic<int> selector = kSystemCodePage;

const DoubleBytePage* findDoubleBytePage(int codePage) {
    const auto page = std::ranges::find(kDoubleBytePages, codePage, &DoubleBytePage::number);
    return page == kDoubleBytePages.end() ? nullptr : &*page;
}

bool defaultPageIsDoubleByte() {
    return findDoubleBytePage(selector) != nullptr;
}

bool isUtf8(int codePage) {
    return codePage == kSystemCodePage || codePage == kUtf8CodePage;
}

QTextCodec* codecFor(int codePage) {
    // The selector is resolved first, so that a selected page passes through the same choices as
    // an explicit one. For example, 932 finds Shift_JIS in the table, while 866 is tried as
    // "windows-866" and then as "IBM866". The result is null when no name fits, and callers turn
    // that into empty text.
    if (codePage == kDefaultCodePage)
        codePage = selector;
    if (isUtf8(codePage))
        return QTextCodec::codecForName("UTF-8");
    if (const DoubleBytePage* page = findDoubleBytePage(codePage))
        return QTextCodec::codecForName(page->codec);
    QTextCodec* const codec = QTextCodec::codecForName("windows-" + QByteArray::number(codePage));
    return codec ? codec : QTextCodec::codecForName("IBM" + QByteArray::number(codePage));
}

// Zeros are decoded like other bytes here. `sysMultiByteToWide` cuts its input at the first zero
// beforehand, while `dbcsToQString` relies on their being kept.
QString decode(int codePage, std::string_view bytes) {
    const QTextCodec* codec = codecFor(codePage);
    return codec && !bytes.empty() ? codec->toUnicode(bytes.data(), static_cast<int>(bytes.size())) : QString();
}

std::string_view beforeZero(std::string_view bytes) {
    // Without a zero, `find` gives `npos` and `substr` keeps everything.
    return bytes.substr(0, bytes.find('\0'));
}

QStringView beforeZero(QStringView text) {
    return {text.begin(), std::find(text.begin(), text.end(), QChar())};
}

}  // namespace

int codePageSelector() {
    return selector;
}

void setCodePageSelector(int codePage) {
    selector = codePage;
}

QString multiByteToWide(int codePage, std::string_view bytes) {
    // Only a literal 65001 takes the helper. Page 0 goes to the codec even when the selector holds
    // 65001, so invalid bytes then become U+FFFD instead of ending the text.
    return codePage == kUtf8CodePage ? utf8DecodeToU16(beforeZero(bytes)) : sysMultiByteToWide(codePage, bytes);
}

std::string wideToMultiByte(int codePage, QStringView text) {
    return codePage == kUtf8CodePage ? utf16ToUtf8(beforeZero(text)) : sysWideToMultiByte(codePage, text);
}

QString sysMultiByteToWide(int codePage, std::string_view bytes) {
    return decode(codePage, beforeZero(bytes));
}

std::string sysWideToMultiByte(int codePage, QStringView text) {
    const QTextCodec* codec = codecFor(codePage);
    return codec && !text.isEmpty() ? codec->fromUnicode(beforeZero(text)).toStdString() : std::string();
}

QString ansiToWide(std::string_view bytes) {
    return multiByteToWide(kDefaultCodePage, bytes);
}

std::string wideToAnsi(QStringView text) {
    return wideToMultiByte(kDefaultCodePage, text);
}

QString utf8OrAnsiToWide(std::string_view bytes) {
    // Emptiness is the only sign of failure. Bytes that open with an invalid sequence are tried
    // again in the default page, but a sound beginning is kept, cut short, without a second try.
    const QString text = multiByteToWide(kUtf8CodePage, bytes);
    return text.isEmpty() ? ansiToWide(bytes) : text;
}

QString ansiOrUtf8ToWide(std::string_view bytes) {
    const QString text = ansiToWide(bytes);
    return text.isEmpty() ? multiByteToWide(kUtf8CodePage, bytes) : text;
}

bool isDbcsLead(char byte, char next) {
    return defaultPageIsDoubleByte() && opensBytePair(byte, next);
}

char16_t dbcsPairToUtf16(std::uint16_t code) {
    if (code <= kLastUnconvertedCode)
        return code;
    // The high byte goes first, as in the encoded text: under page 932, 0x82A0 becomes the bytes
    // 82 A0 and then U+3042.
    const std::array bytes{static_cast<char>(code >> 8), static_cast<char>(code)};
    const QString text = ansiToWide({bytes.data(), bytes.size()});
    // Codecs mark what they cannot map with one of these two.
    const bool unmapped = text.isEmpty() || text.front() == QChar::ReplacementCharacter || text.front() == u'\x1A';
    return unmapped ? kUnconvertible : text.front().unicode();
}

std::uint16_t utf16ToDbcsCode(char16_t unit) {
    if (unit <= kLastUnconvertedCode)
        return unit;
    const QStringView character(&unit, 1);
    const std::string bytes = wideToAnsi(character);
    // The round trip exposes a character that the page lacks, since its substitute "?" decodes to
    // something else. It also refuses an empty result, so one or two bytes are certain below.
    // Under UTF-8, U+00E9 gives 0xC3A9, while U+4E2D takes three bytes and is refused.
    if (bytes.size() > 2 || ansiToWide(bytes) != character)
        return kUnconvertible;
    return bytes.size() == 1 ? widenByte(bytes[0]) : pairOfBytes(bytes[0], bytes[1]);
}

QString dbcsToQString(std::string_view bytes) {
    if (!defaultPageIsDoubleByte())
        return isUtf8(selector) ? utf8OrLatin1ToU16(bytes) : decode(kDefaultCodePage, bytes);
    QString text;
    while (!bytes.empty()) {
        const QChar code = takeDbcsCode(bytes);
        // A row of 0 means that the high byte is zero: a single byte, which is kept as it is.
        text += code.row() == 0 ? code : QChar(dbcsPairToUtf16(code.unicode()));
    }
    return text;
}

std::string qstringToDbcs(QStringView text) {
    constexpr char16_t kCodeForZero = 0xA1;
    // Outside the double-byte pages the text ends at its first zero, because `wideToAnsi` cuts
    // there. The loop below encodes a zero and goes on.
    if (!defaultPageIsDoubleByte())
        return wideToAnsi(text);
    QString codes;
    for (const QChar character : text)
        codes += QChar(character.isNull() ? kCodeForZero : utf16ToDbcsCode(character.unicode()));
    return qstringToBytes(codes);
}

}  // namespace lumvex
