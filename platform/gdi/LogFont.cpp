#include "platform/gdi/LogFont.h"

#include "platform/gdi/GdiObjectTable.h"

#include <QFontMetricsF>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {

namespace {

// The character height for a height of 0.
constexpr int kDefaultPixelSize = 12;

QString FaceNameOf(const LOGFONTW &logFont) {
    const char16_t *face = logFont.lfFaceName;
    const auto length = std::find(face, face + LF_FACESIZE, u'\0') - face;
    return QString::fromUtf16(face, length);
}

// A positive height asks for the cell (ascent plus descent), so scale the character size by
// the family's cell-to-character ratio.
int PixelSizeOf(const QFont &font, int32_t height) {
    if (height == 0)
        return kDefaultPixelSize;
    if (height < 0)
        return height == INT32_MIN ? INT32_MAX : -height;
    QFont probe = font;
    probe.setPixelSize(100);
    const double cell = QFontMetricsF(probe).height();
    return std::max(1, int(std::lround(height * 100.0 / std::max(cell, 1.0))));
}

} // namespace

QFont QtFontOf(const LOGFONTW &logFont) {
    QFont font;
    const QString face = FaceNameOf(logFont);
    if (!face.isEmpty())
        font.setFamily(QString::fromUtf8(InstalledFontFamily(face.toUtf8().constData())));
    // A huge request is capped: Qt refuses sizes it cannot rasterise.
    font.setPixelSize(std::min(PixelSizeOf(font, logFont.lfHeight), 32767));
    const int weight = logFont.lfWeight == FW_DONTCARE ? FW_NORMAL : logFont.lfWeight;
    font.setWeight(QFont::Weight(std::clamp(weight, 1, 1000)));
    font.setItalic(logFont.lfItalic != 0);
    font.setUnderline(logFont.lfUnderline != 0);
    font.setStrikeOut(logFont.lfStrikeOut != 0);
    if ((logFont.lfPitchAndFamily & 3) == FIXED_PITCH)
        font.setFixedPitch(true);
    return font;
}

HFONT CreateFontIndirectW(const LOGFONTW *logFont) {
    if (logFont == nullptr)
        return nullptr;
    auto object = std::make_shared<FontObject>();
    object->Log = *logFont;
    // Keep the stored face name terminated, whatever the caller passed.
    object->Log.lfFaceName[LF_FACESIZE - 1] = u'\0';
    object->Font = QtFontOf(object->Log);
    return static_cast<HFONT>(AddGdiObject(std::move(object)));
}

int GetObjectW(HGDIOBJ object, int size, void *buffer) {
    const auto font = FindGdiObjectOf<FontObject>(object);
    if (!font)
        return 0;
    if (buffer == nullptr)
        return int(sizeof(LOGFONTW));
    const int copied = std::clamp(size, 0, int(sizeof(LOGFONTW)));
    std::memcpy(buffer, &font->Log, std::size_t(copied));
    return copied;
}

} // namespace platform
