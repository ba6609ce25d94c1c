#include "platform/controls/Accelerator.h"

#include "platform/gdi/Mnemonic.h"

#include <QChar>

namespace platform {

bool IsAccel(char16_t key, const std::string &caption) {
    const TMnemonicText shown = ResolveMnemonic(QString::fromStdString(caption));
    return key != 0 && shown.marked >= 0 &&
           shown.text[shown.marked].toUpper() == QChar(key).toUpper();
}

} // namespace platform
