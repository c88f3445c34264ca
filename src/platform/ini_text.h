// The one reading of INI text, by the rules of the system's profile functions: the settings
// merge of the installer lists a file's keys with it, and the in-memory profiles of the tests
// read and edit their files with it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::ini {

// The white space around an INI line and around its section name, key and value.
constexpr std::string_view kIniBlanks = " \t\r\n\v\f\x1a";

// A line or a part of one without the blanks around it.
std::string_view trim(std::string_view s);

// The lines of a text, each without its end (LF or CR LF).
std::vector<std::string_view> splitLines(std::string_view text);

// The section name of a header line "[name]" (up to its last "]"), trimmed; nothing for other
// lines.
std::optional<std::string_view> sectionName(std::string_view line);

// A line of a section: its key, and its value when it has a "=", each trimmed.
struct KeyLine {
    std::string_view key;
    std::optional<std::string_view> value; // nothing when the line has no "="
};
KeyLine keyLine(std::string_view line);

// Where a key stands in the lines: the header of the first section of that name (any case),
// the first line of that section with the key, and the section's last line that is not empty.
struct Location {
    std::optional<std::size_t> sectionLine;
    std::optional<std::size_t> keyLine;
    std::size_t lastContentLine = 0;
};
Location locate(const std::vector<std::string_view>& lines, std::string_view section,
                std::string_view key);

// The value of a key in the first section of that name; nothing when the section or the key is
// missing or the key's line has no "=". The value is trimmed of blanks.
std::optional<std::string> findValue(std::string_view text, std::string_view section,
                                     std::string_view key);

// The sections and keys of a text, in their order: each line with a "=" and a key in a named
// section, a key repeated in its section (any case) once; comment lines (";") count for none.
std::vector<std::pair<std::string, std::string>> sectionKeys(std::string_view text);

} // namespace platform::ini
