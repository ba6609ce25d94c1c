// The picture property: holds one graphic of any registered format.
#pragma once

#include "platform/graphics/Graphic.h"

#include <string>
#include <vector>

namespace platform {

class TClass;

/// Holds one graphic (owned) of a registered graphic class. Forms store it as "Data": the
/// graphic's class name (a length byte, then the name), then the graphic's own data.
class TPicture : public TPersistent {
    PLATFORM_CLASS(TPersistent)
public:
    ~TPicture() override;

    /// The held graphic, or null.
    TGraphic *Graphic() const { return graphic_; }
    /// Holds a copy of `graphic` (null empties the picture).
    void SetGraphic(TGraphic *graphic);
    int32_t Width() const { return graphic_ ? graphic_->Width() : 0; }
    int32_t Height() const { return graphic_ ? graphic_->Height() : 0; }

    /// Loads a file into a graphic of the class its extension names (.bmp, .jpg, .jpeg, .ico);
    /// raises EInvalidGraphic for an unknown extension.
    void LoadFromFile(const std::string &fileName);
    void SaveToFile(const std::string &fileName);

    /// Copies a picture's graphic, or holds a copy of a graphic; null empties the picture.
    void Assign(TPersistent *source) override;
    void DefineProperties(TFiler &filer) override;

    /// Makes a graphic class known to pictures read from forms (the built-in formats are).
    static void RegisterGraphicClass(const TClass &cls);
    /// The registered graphic class of that name, or null.
    static const TClass *FindGraphicClass(std::string_view name);

    /// Raised after the picture or its graphic changed.
    TNotifyEvent OnChange;

private:
    void Take(TGraphic *graphic);
    void GraphicChanged(TObject *sender);
    void ReadData(const std::vector<uint8_t> &bytes);
    std::vector<uint8_t> WriteData();

    TGraphic *graphic_ = nullptr;
};

} // namespace platform
