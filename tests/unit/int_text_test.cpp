// The one decimal reading in each caller's form: the class library's conversion (leading
// blanks, either sign), INI numbers (no blanks, '+' only before the number's own sign) and a
// layout's list items (leading white space, anything after the digits).
#include "ui/errors.h"
#include "ui/int_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace {

using Number = std::optional<std::int32_t>;
constexpr std::nullopt_t no = std::nullopt;

template <class Convert> Number caught(Convert convert, const std::string& text) {
    try {
        return convert(text);
    } catch (const ui::EConvertError& e) {
        EXPECT_EQ(std::string(e.what()), "'" + text + "' is not a valid integer value");
        return std::nullopt;
    }
}

TEST(IntTextTest, EachFormAcceptsItsOwnTextsOnly) {
    const struct {
        const char* text;
        Number classLibrary, ini, listItem;
    } cases[] = {
        {"600", 600, 600, 600},
        {"0", 0, 0, 0},
        {"007", 7, 7, 7},
        {"-0", 0, 0, 0},
        {"+7", 7, 7, 7},
        {"-38", -38, -38, -38},
        {"2147483647", INT32_MAX, INT32_MAX, INT32_MAX},
        {"-2147483648", INT32_MIN, INT32_MIN, INT32_MIN},
        // Leading blanks: the class library passes blanks, a list item any white space.
        {"  -38", -38, no, -38},
        {" ", no, no, no},
        {"\t5", no, no, 5},
        {"\n\v\f\r 5", no, no, 5},
        // Signs: an INI number takes a '+' before the number's own sign.
        {"+-5", no, -5, no},
        {"++5", no, no, no},
        {"-+5", no, no, no},
        {"-", no, no, no},
        {"+", no, no, no},
        // After the digits only a list item may go on.
        {"12a", no, no, 12},
        {"1 ", no, no, 1},
        {"12px", no, no, 12},
        {"0x10", no, no, 0},
        // Nothing, or no digits.
        {"", no, no, no},
        {"abc", no, no, no},
        {"a1", no, no, no},
        // Out of range, also with more digits than any 64-bit number.
        {"2147483648", no, no, no},
        {"-2147483649", no, no, no},
        {"99999999999999999999", no, no, no},
        {"99999999999999999999x", no, no, no},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ui::parseIntText(c.text), c.classLibrary) << c.text;
        EXPECT_EQ(caught(ui::strToInt, c.text), c.classLibrary) << c.text;
        EXPECT_EQ(ui::parseIniInteger(c.text), c.ini) << c.text;
        EXPECT_EQ(caught(ui::listItemToInt, c.text), c.listItem) << c.text;
    }
}

} // namespace
