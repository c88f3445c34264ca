#include "platform/processes.h"

#include "platform/text_case.h"

#include <algorithm>

namespace platform {

bool sameExecutable(const std::string& snapshotName, const std::string& exeName) {
    const std::size_t slash = snapshotName.find_last_of("\\/");
    const std::string_view bare = slash == std::string::npos
                                      ? std::string_view(snapshotName)
                                      : std::string_view(snapshotName).substr(slash + 1);
    return equalsIgnoreCase(bare, exeName);
}

bool KillProcessByName(Processes& processes, const std::string& exeName) {
    auto snapshot = processes.list();
    if (!snapshot) return false;
    for (const auto& p : *snapshot) {
        if (!sameExecutable(p.exeName, exeName)) continue;
        if (processes.terminate(p.pid, 0)) return true;
    }
    return false;
}

bool IsProcessRunning(Processes& processes, const std::string& exeName) {
    auto snapshot = processes.list();
    if (!snapshot) return false;
    return std::any_of(snapshot->begin(), snapshot->end(),
                       [&](const ProcessEntry& p) { return sameExecutable(p.exeName, exeName); });
}

} // namespace platform
