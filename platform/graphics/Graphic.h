// The base of every picture format: size, transparency, change notice, streaming as "Data".
#pragma once

#include "platform/gdi/Rect.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Method.h"
#include "platform/rtl/Persistent.h"

#include <cstdint>
#include <string>

namespace platform {

class TCanvas;
class TStream;

/// Picture data that cannot be read: a bad header, sizes beyond the data, an unknown format.
PLATFORM_EXCEPTION(EInvalidGraphic, Exception);
/// Picture data whose header claims a size beyond the picture limits (ImageLimits.h).
PLATFORM_EXCEPTION(EImageTooLarge, EInvalidGraphic);

/// A picture in one format. Forms store it as the byte block "Data" (ReadData, WriteData), which
/// is written only when the graphic is not empty.
class TGraphic : public TPersistent {
    PLATFORM_CLASS(TPersistent)
public:
    virtual bool Empty() const = 0;
    virtual int32_t Width() const = 0;
    virtual int32_t Height() const = 0;
    virtual void SetWidth(int32_t) {}
    virtual void SetHeight(int32_t) {}

    bool Transparent() const { return transparent_; }
    virtual void SetTransparent(bool transparent);

    /// Reads the picture from the stream's position; raises EInvalidGraphic for bad data.
    virtual void LoadFromStream(TStream &stream) = 0;
    /// Writes the picture in its file format at the stream's position.
    virtual void SaveToStream(TStream &stream) = 0;
    /// LoadFromStream from a file; raises EFOpenError naming a file that cannot be opened.
    void LoadFromFile(const std::string &fileName);
    /// SaveToStream as the whole file (SaveWholeFile: a failure keeps the old one); raises
    /// EFCreateError naming a file that cannot be made, EWriteError when the bytes do not fit.
    void SaveToFile(const std::string &fileName);

    /// Paints the picture stretched into `rect` of the canvas.
    virtual void Draw(TCanvas &canvas, const TRect &rect) = 0;

    /// Raised after the picture changed.
    TNotifyEvent OnChange;

    void DefineProperties(TFiler &filer) override;
    /// Reads the form's "Data" bytes; the base reads them as the file format.
    virtual void ReadData(TStream &stream);
    /// Writes the form's "Data" bytes; the base writes the file format.
    virtual void WriteData(TStream &stream);

protected:
    /// Raises OnChange.
    virtual void Changed();

private:
    bool transparent_ = false;
};

} // namespace platform
