#pragma once

#include <QString>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace lumvex {

/// A number that is written in upper-case hexadecimal, with leading zeros up to six digits.
struct Hex {
    std::uint32_t value = 0;
};

/// An attribute value or a text on its way into an element. It only refers to its string, so it serves as an argument.
///
/// - `const char*` is fixed vocabulary: in an attribute it is written as it stands.
/// - Every other string (UTF-16 or UTF-8) is escaped, loses the characters that XML forbids and ends at a NUL.
/// - Integers are written in decimal, `bool` as 1 or 0.
/// - An empty `std::optional` and a null `const char*` are absent: such an attribute is left out.
class XmlValue {
public:
    constexpr XmlValue() = default;
    constexpr XmlValue(const char* vocabulary) : value_(vocabulary ? Value(vocabulary) : Value()) {}
    constexpr XmlValue(std::string_view utf8) : value_(utf8) {}
    XmlValue(const std::string& utf8) : value_(std::string_view(utf8)) {}
    constexpr XmlValue(QStringView text) : value_(text) {}
    XmlValue(const QString& text) : value_(QStringView(text)) {}
    constexpr XmlValue(QChar character) : value_(character) {}
    constexpr XmlValue(Hex number) : value_(number) {}
    template <std::integral T>
    constexpr XmlValue(T number) : value_(static_cast<std::int64_t>(number)) {}
    template <typename T>
    constexpr XmlValue(const std::optional<T>& value) : XmlValue(value ? XmlValue(*value) : XmlValue()) {}

    constexpr bool isAbsent() const { return std::holds_alternative<std::monostate>(value_); }

    /// Appends the UTF-8 form that the value has between an attribute's quotes.
    void appendAsAttribute(std::string& out) const;
    /// Appends the UTF-8 form that the value has as an element's text, where fixed vocabulary is escaped too.
    void appendAsText(std::string& out) const;

private:
    using Value = std::variant<std::monostate, const char*, std::string_view, QStringView, QChar, std::int64_t, Hex>;
    Value value_;
};

/// A qualified name and its value.
struct XmlAttribute {
    std::string_view name;
    XmlValue value;
};

using XmlAttributes = std::initializer_list<XmlAttribute>;

/// `value` when `condition` holds, else absent. Without a value it gives a flag that is either "1" or left out.
constexpr XmlValue onlyIf(bool condition, XmlValue value = 1) {
    return condition ? value : XmlValue();
}

/// `text`, or absent when it is empty.
constexpr XmlValue unlessEmpty(std::string_view text) {
    return onlyIf(!text.empty(), text);
}

/// `number`, or absent when it is 0.
constexpr XmlValue unlessZero(int number) {
    return onlyIf(number != 0, number);
}

}  // namespace lumvex
