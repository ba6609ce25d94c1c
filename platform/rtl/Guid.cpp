#include "platform/rtl/Guid.h"

#include <cstdio>

namespace platform {

std::string GUIDToHexString(const TGUID &id) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", id.D1,
                  id.D2, id.D3, id.D4[0], id.D4[1], id.D4[2], id.D4[3], id.D4[4], id.D4[5],
                  id.D4[6], id.D4[7]);
    return buf;
}

} // namespace platform
