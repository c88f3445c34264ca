// Lists the files of a folder tree: the installer's source lists, the uninstall, the tests.
#pragma once

#include "platform/file_system.h"
#include "platform/keep_alive.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {

// Appends the full paths of the files (hidden and system ones too, never folders) that match
// mask in folder, in the file system's order; with recurse, then the files of each sub folder,
// one whole sub folder after the other. keepAlive runs during the walk.
void FindFiles(FileSystem& files, std::string folder, const std::string& mask,
               std::vector<std::string>& list, bool recurse, KeepAlive& keepAlive);

// The same search, appending the bare file names instead of the full paths.
void FindFileNames(FileSystem& files, std::string folder, const std::string& mask,
                   std::vector<std::string>& list, bool recurse, KeepAlive& keepAlive);

// The search both list functions share: calls found(folder with its backslash, name) for each
// file in the order described above.
void walkFiles(FileSystem& files, std::string folder, const std::string& mask, bool recurse,
               KeepAlive& keepAlive,
               const std::function<void(const std::string&, const std::string&)>& found);

} // namespace platform
