/*
 * Converts attribute values from text to numbers and back. Both readers go through one template,
 * which steps over blanks and a plus sign before std::from_chars does the work. The setters build
 * a text and pass it to setValue, so digits that the formatting cuts off are gone for the next
 * getter.
 */
#include "xmldoc/numbers.h"

#include <QRegularExpression>
#include <charconv>

#include "base/number_text.h"
#include "base/packed_text.h"
#include "base/utf8.h"
#include "xmldoc/nodes.h"

namespace lumvex {
namespace {

template <typename Number>
Number parseLeadingNumber(std::string_view text) {
    text = domTrimStart(text);
    // std::from_chars accepts no plus sign, so "+5" has to lose it to give 5. "+-5" keeps it and
    // gives 0 instead of -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

bool isFloatFormat(std::string_view format) {
    // Exactly one conversion may stand here, and no "*" width, because asprintf is given exactly
    // one double to read. "%5.2f%%" passes; "%d" and "%*f" do not.
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(R"((?:[^%]|%%)*%[-+ #0]*\d{0,3}(?:\.\d{0,3})?[eEfFgG](?:[^%]|%%)*)"));
    return pattern.match(widenBytes(format)).hasMatch();
}

}  // namespace

std::int64_t domParseInt64(std::string_view text) {
    return parseLeadingNumber<std::int64_t>(text);
}

float domParseFloat(std::string_view text) {
    return parseLeadingNumber<float>(text);
}

int CDomAttribute::getInt() const {
    return static_cast<int>(domParseInt64(getValue()));
}

float CDomAttribute::getFloat() const {
    return domParseFloat(getValue());
}

void CDomAttribute::setInt(int value) {
    setInt64(value);
}

void CDomAttribute::setInt64(std::int64_t value) {
    setValue(std::to_string(value));
}

void CDomAttribute::setFloat(float value) {
    setValue(formatFixed(value));
}

bool CDomAttribute::setFloatFormat(float value, std::string_view format) {
    if (!isFloatFormat(format))
        return false;
    // Unlike the C library's, Qt's formatting ignores the locale.
    setValue(utf16ToUtf8(QString::asprintf(std::string(format).c_str(), static_cast<double>(value))));
    return true;
}

}  // namespace lumvex
