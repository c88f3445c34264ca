#include "online/download_folders.h"

#include "shell/main_window.h"

namespace brelk {

void ensureFolders(MainWindow& w, std::initializer_list<const char*> relativeFolders) {
    auto& files = w.ctx.platform.files;
    for (const char* folder : relativeFolders) {
        const std::string path = w.ctx.programFolder + folder;
        if (!files.directoryExists(path)) files.createDirectory(path);
    }
}

void ensureFoldersOf(MainWindow& w, const std::string& relativeFile) {
    auto& files = w.ctx.platform.files;
    for (std::size_t sep = relativeFile.find('\\'); sep != std::string::npos;
         sep = relativeFile.find('\\', sep + 1)) {
        const std::string folder = w.ctx.programFolder + relativeFile.substr(0, sep);
        if (!files.directoryExists(folder)) files.createDirectory(folder);
    }
}

} // namespace brelk
