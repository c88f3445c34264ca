// The backup count of modules\brelk.ini (Backup/number) and the most slots it may count.
#pragma once

#include "platform/profiles.h"

#include <string>

namespace brelk {

// The most backup slots the settings file holds; the OEM logo folders of the work folder are
// numbered from 0 to this.
constexpr int kMaxBackupSlots = 20;

// Backup/number of the settings file ini: a number from 0 to kMaxBackupSlots; a number that is
// missing, damaged or out of that range counts as 0.
int storedBackupNumber(platform::Profiles& profiles, const std::string& ini);

} // namespace brelk
