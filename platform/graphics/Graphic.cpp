#include "platform/graphics/Graphic.h"

#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/FileStream.h"
#include "platform/rtl/Filer.h"
#include "platform/rtl/MemoryStream.h"

namespace platform {

PLATFORM_DESCRIBE(TGraphic)

void TGraphic::SetTransparent(bool transparent) {
    if (transparent == transparent_)
        return;
    transparent_ = transparent;
    Changed();
}

void TGraphic::LoadFromFile(const std::string &fileName) {
    TFileStream file(fileName, fmOpenRead | fmShareDenyWrite);
    LoadFromStream(file);
}

void TGraphic::SaveToFile(const std::string &fileName) {
    TMemoryStream bytes;
    SaveToStream(bytes);
    SaveWholeFile(fileName, bytes.Bytes().data(), bytes.Bytes().size());
}

void TGraphic::DefineProperties(TFiler &filer) {
    TPersistent::DefineProperties(filer);
    filer.DefineBinaryProperty(
        "Data",
        [this](const std::vector<uint8_t> &bytes) {
            TMemoryStream stream;
            stream.WriteBuffer(bytes.data(), int64_t(bytes.size()));
            stream.SetPosition(0);
            ReadData(stream);
        },
        [this] {
            TMemoryStream stream;
            WriteData(stream);
            return stream.Bytes();
        },
        !Empty());
}

void TGraphic::ReadData(TStream &stream) {
    LoadFromStream(stream);
}

void TGraphic::WriteData(TStream &stream) {
    SaveToStream(stream);
}

void TGraphic::Changed() {
    if (OnChange)
        OnChange(this);
}

} // namespace platform
