// Decimal text to a signed 32-bit number: one reading, in the forms its callers accept.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace ui {

// What a decimal text may hold besides its digits.
struct DecimalForm {
    std::string_view skipped; // characters passed over before the sign
    bool plusSign = true;     // whether a '+' may stand for the sign ('-' always may)
    bool tail = false;        // whether other text may follow the digits
};

// The number of a text in the form: the skipped characters, an optional sign and one or more
// digits, then the end of the text (or anything, with a tail); nothing for any other text and
// for a number out of range.
std::optional<std::int32_t> parseDecimal(std::string_view text, const DecimalForm& form);

// As the class library converts: an optional sign after optional leading blanks. Raises
// EConvertError "'text' is not a valid integer value" for anything else, also for a number out
// of range.
std::int32_t strToInt(std::string_view text);
// The same conversion without the error: nothing for a text that strToInt refuses.
std::optional<std::int32_t> parseIntText(std::string_view text);

// A whole number stored as INI text: an optional sign and digits, nothing around them. A '+'
// may also stand before a '-' ("+-5" is -5), as the settings files have always been read.
std::optional<std::int32_t> parseIniInteger(std::string_view text);

// An item of a layout's list of numbers: leading white space, an optional sign and digits,
// after which anything may follow ("12px" is 12). Raises EConvertError as strToInt does.
std::int32_t listItemToInt(std::string_view text);

} // namespace ui
