#include "platform/ini_text.h"

#include "platform/text_case.h"
#include "platform/trimmed.h"

#include <algorithm>

namespace platform::ini {

std::string_view trim(std::string_view s) {
    return trimmed(s, kIniBlanks);
}

std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

std::optional<std::string_view> sectionName(std::string_view line) {
    line = trim(line);
    if (line.empty() || line.front() != '[') return std::nullopt;
    std::size_t close = line.rfind(']');
    if (close == std::string_view::npos) return std::nullopt;
    return trim(line.substr(1, close - 1));
}

KeyLine keyLine(std::string_view line) {
    std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) return {trim(line), std::nullopt};
    return {trim(line.substr(0, eq)), trim(line.substr(eq + 1))};
}

Location locate(const std::vector<std::string_view>& lines, std::string_view section,
                std::string_view key) {
    Location loc;
    section = trim(section);
    key = trim(key);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        auto name = sectionName(lines[i]);
        if (!name) continue;
        if (!equalsIgnoreCase(*name, section)) continue;
        loc.sectionLine = i;
        loc.lastContentLine = i;
        for (std::size_t j = i + 1; j < lines.size() && !sectionName(lines[j]); ++j) {
            if (trim(lines[j]).empty()) continue;
            loc.lastContentLine = j;
            if (!loc.keyLine && equalsIgnoreCase(keyLine(lines[j]).key, key)) loc.keyLine = j;
        }
        break;
    }
    return loc;
}

std::optional<std::string> findValue(std::string_view text, std::string_view section,
                                     std::string_view key) {
    auto lines = splitLines(text);
    auto loc = locate(lines, section, key);
    if (!loc.keyLine) return std::nullopt;
    auto value = keyLine(lines[*loc.keyLine]).value;
    if (!value) return std::nullopt;
    return std::string(*value);
}

std::vector<std::pair<std::string, std::string>> sectionKeys(std::string_view text) {
    std::vector<std::pair<std::string, std::string>> keys;
    std::string_view section;
    for (std::string_view line : splitLines(text)) {
        if (auto name = sectionName(line)) {
            section = *name;
            continue;
        }
        const std::string_view content = trim(line);
        if (section.empty() || content.empty() || content.front() == ';') continue;
        const KeyLine k = keyLine(content);
        if (!k.value || k.key.empty()) continue;
        const bool seen = std::any_of(keys.begin(), keys.end(), [&](const auto& known) {
            return equalsIgnoreCase(known.first, section) && equalsIgnoreCase(known.second, k.key);
        });
        if (!seen) keys.emplace_back(section, k.key);
    }
    return keys;
}

} // namespace platform::ini
