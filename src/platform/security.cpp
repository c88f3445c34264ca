#include "platform/security.h"

#include <algorithm>

namespace platform {

bool IsUserAdmin(Security& security) {
    constexpr const char* administratorsSid = "S-1-5-32-544";
    auto groups = security.tokenGroupSids();
    return groups && std::find(groups->begin(), groups->end(), administratorsSid) != groups->end();
}

} // namespace platform
