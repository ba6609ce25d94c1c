#include "platform/gdi/Mnemonic.h"

namespace platform {

TMnemonicText ResolveMnemonic(const QString &text) {
    TMnemonicText resolved;
    resolved.text.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&') {
            if (++i == text.size())
                break;
            if (text[i] != u'&')
                resolved.marked = resolved.text.size();
        }
        resolved.text += text[i];
    }
    return resolved;
}

} // namespace platform
