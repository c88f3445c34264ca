// A text without the white space around it.
#pragma once

#include <string_view>

namespace platform {

// Blanks and tabs: the white space around an HTTP header's value and an INI line's parts.
constexpr std::string_view kBlanksAndTabs = " \t";

// The text without the leading and trailing characters that are among blanks.
std::string_view trimmed(std::string_view text, std::string_view blanks = kBlanksAndTabs);

} // namespace platform
