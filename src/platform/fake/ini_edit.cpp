#include "platform/fake/ini_edit.h"

#include "platform/ini_text.h"

#include <vector>

namespace platform::ini {

std::string setValue(std::string_view text, std::string_view section, std::string_view key,
                     std::string_view value) {
    auto lines = splitLines(text);
    auto loc = locate(lines, section, key);
    std::vector<std::string> out(lines.begin(), lines.end());
    auto keyValueLine = [&](std::string_view name) {
        std::string line(name);
        line.append("=").append(trim(value));
        return line;
    };
    if (loc.keyLine) {
        out[*loc.keyLine] = keyValueLine(keyLine(lines[*loc.keyLine]).key);
    } else if (loc.sectionLine) {
        out.insert(out.begin() + static_cast<std::ptrdiff_t>(loc.lastContentLine + 1),
                   keyValueLine(trim(key)));
    } else {
        std::string header("[");
        header.append(trim(section)).append("]");
        out.push_back(header);
        out.push_back(keyValueLine(trim(key)));
    }
    std::string result;
    for (auto& l : out)
        result.append(l).append("\r\n");
    return result;
}

std::string removeSection(std::string_view text, std::string_view section) {
    auto lines = splitLines(text);
    auto loc = locate(lines, section, {});
    if (!loc.sectionLine) return std::string(text);
    std::size_t end = *loc.sectionLine + 1;
    while (end < lines.size() && !sectionName(lines[end]))
        ++end;
    std::string result;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i < *loc.sectionLine || i >= end) result.append(lines[i]).append("\r\n");
    }
    return result;
}

std::string unquote(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        return std::string(value.substr(1, value.size() - 2));
    return std::string(value);
}

std::string prepareDefault(std::string_view defaultValue) {
    while (defaultValue.size() > 1 && defaultValue.back() == ' ')
        defaultValue.remove_suffix(1);
    return unquote(defaultValue);
}

} // namespace platform::ini
