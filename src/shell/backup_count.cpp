#include "shell/backup_count.h"

#include "ui/int_text.h"

namespace brelk {

int storedBackupNumber(platform::Profiles& profiles, const std::string& ini) {
    const auto number = ui::parseIniInteger(profiles.readString(ini, "Backup", "number", ""));
    return number && *number >= 0 && *number <= kMaxBackupSlots ? *number : 0;
}

} // namespace brelk
