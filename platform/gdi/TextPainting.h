// What the text calls and the canvas share: text from the calls' arguments, and one line drawn
// in the context's font and colours.
#pragma once

#include "platform/gdi/DeviceContext.h"

#include <QFontMetrics>
#include <QString>
#include <optional>

namespace platform {

/// `count` UTF-16 units (-1: up to the terminator); none for a null text or another negative.
std::optional<QString> TextArgument(const char16_t *text, int count);

/// The metrics of the context's selected font.
QFontMetrics SelectedFontMetrics(DeviceContext &context);

/// Draws one line with the top-left of its cell at `at`, turned by the font's escapement, on the
/// background colour in OPAQUE mode, with character `underlined` (-1: none) underlined.
void DrawTextLine(DeviceContext &context, QPoint at, const QString &line,
                  qsizetype underlined = -1);

} // namespace platform
