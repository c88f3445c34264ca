#include "platform/file_search.h"

namespace platform {

void walkFiles(FileSystem& files, std::string folder, const std::string& mask, bool recurse,
               KeepAlive& keepAlive,
               const std::function<void(const std::string&, const std::string&)>& found) {
    if (!folder.empty() && folder.back() != '\\') folder += '\\';
    for (const auto& entry : files.findEntries(folder + mask)) {
        keepAlive();
        if (entry.isDirectory()) continue;
        found(folder, entry.name);
    }
    if (!recurse) return;
    for (const auto& entry : files.findEntries(folder + "*.*")) {
        // A folder link (junction) may lead anywhere, even back up: the search stays out.
        if (!entry.isDirectory() || (entry.attributes & fileattr::reparsePoint)) continue;
        keepAlive();
        walkFiles(files, folder + entry.name, mask, recurse, keepAlive, found);
    }
}

void FindFiles(FileSystem& files, std::string folder, const std::string& mask,
               std::vector<std::string>& list, bool recurse, KeepAlive& keepAlive) {
    walkFiles(
        files, std::move(folder), mask, recurse, keepAlive,
        [&list](const std::string& in, const std::string& name) { list.push_back(in + name); });
}

void FindFileNames(FileSystem& files, std::string folder, const std::string& mask,
                   std::vector<std::string>& list, bool recurse, KeepAlive& keepAlive) {
    walkFiles(files, std::move(folder), mask, recurse, keepAlive,
              [&list](const std::string&, const std::string& name) { list.push_back(name); });
}

} // namespace platform
