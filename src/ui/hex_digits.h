// Hex digits: the one table every writer of hex text takes its digits from, and their values
// for its readers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ui {

constexpr std::string_view kUpperHexDigits = "0123456789ABCDEF";
constexpr std::string_view kLowerHexDigits = "0123456789abcdef";

// Appends a byte as two upper-case hex digits, the high one first.
inline void appendHexByte(std::string& out, std::uint8_t byte) {
    out += kUpperHexDigits[byte >> 4];
    out += kUpperHexDigits[byte & 15];
}

// The value of a hex digit of either case; -1 for any other character.
constexpr int hexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

} // namespace ui
