#include "ui/int_text.h"

#include "ui/errors.h"

#include <string>

namespace ui {

namespace {

constexpr DecimalForm kClassLibraryForm{" ", true, false};
constexpr DecimalForm kIniForm{"", false, false};
constexpr DecimalForm kListItemForm{" \t\n\v\f\r", true, true};

[[noreturn]] void notAnInteger(std::string_view text) {
    std::string message = "'";
    message.append(text);
    message.append("' is not a valid integer value");
    throw EConvertError(message);
}

} // namespace

std::optional<std::int32_t> parseDecimal(std::string_view text, const DecimalForm& form) {
    std::size_t i = text.find_first_not_of(form.skipped);
    if (i == std::string_view::npos) return std::nullopt;
    bool negative = false;
    if (text[i] == '-' || (form.plusSign && text[i] == '+')) negative = text[i++] == '-';
    const std::size_t firstDigit = i;
    std::int64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > std::int64_t{1} << 31) return std::nullopt;
    }
    if (i == firstDigit || (!form.tail && i != text.size())) return std::nullopt;
    if (negative) value = -value;
    if (value > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::optional<std::int32_t> parseIntText(std::string_view text) {
    return parseDecimal(text, kClassLibraryForm);
}

std::int32_t strToInt(std::string_view text) {
    if (auto number = parseIntText(text)) return *number;
    notAnInteger(text);
}

std::optional<std::int32_t> parseIniInteger(std::string_view text) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    return parseDecimal(text, kIniForm);
}

std::int32_t listItemToInt(std::string_view text) {
    if (auto number = parseDecimal(text, kListItemForm)) return *number;
    notAnInteger(text);
}

} // namespace ui
