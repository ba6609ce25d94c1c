#include "platform/gdi/Utf16.h"

#include <QString>

namespace platform {

std::u16string ToUtf16(const std::string &text) {
    return QString::fromStdString(text).toStdU16String();
}

std::string FromUtf16(const std::u16string &text) {
    return QString::fromStdU16String(text).toStdString();
}

} // namespace platform
