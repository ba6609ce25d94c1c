#pragma once
// The one rule for the '&' marks of captions and drawn texts: what shows, what is underlined,
// and so which key is the accelerator.

#include <QString>

namespace platform {

/// A text with its '&' marks resolved.
struct TMnemonicText {
    QString text;          ///< as shown: "&&" as one '&', every mark dropped
    qsizetype marked = -1; ///< the index in `text` of the underlined accelerator, -1 for none
};

/// Resolves the '&' marks of `text`: "&&" shows one '&', a '&' before any other character
/// drops out and marks that character (the last such mark counts), a '&' that ends the text
/// drops out and marks nothing.
TMnemonicText ResolveMnemonic(const QString &text);

} // namespace platform
