#include "platform/controls/Accelerator.h"

#include <QChar>
#include <QString>

namespace platform {

bool IsAccel(char16_t key, const std::string &caption) {
    const QString text = QString::fromStdString(caption);
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] != u'&')
            return key != 0 && text[i + 1].toUpper() == QChar(key).toUpper();
        ++i; // "&&" stands for one '&'
    }
    return false;
}

} // namespace platform
