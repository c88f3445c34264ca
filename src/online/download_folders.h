// The folders in the program folder that downloads go into: each is made sure of before a
// download writes there.
#pragma once

#include <initializer_list>
#include <string>

namespace brelk {

class MainWindow;

// The folder beside the program (with trailing backslash) is made sure of, one level at a
// time, each missing one created; failures are left to the next step to find.
void ensureFolders(MainWindow& w, std::initializer_list<const char*> relativeFolders);
// The same for every folder that a file's path (relative to the program folder, "\"
// separated) lies in.
void ensureFoldersOf(MainWindow& w, const std::string& relativeFile);

} // namespace brelk
