#include "platform/graphics/EncodedGraphic.h"

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/CanvasDraw.h"
#include "platform/graphics/SizedData.h"
#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/Stream.h"

namespace platform {

PLATFORM_DESCRIBE(TEncodedGraphic)

void TEncodedGraphic::SetBytes(std::vector<uint8_t> bytes) {
    const QSize size = bytes.empty() ? QSize() : Measure(bytes);
    bytes_ = std::move(bytes);
    size_ = size;
    Changed();
}

void TEncodedGraphic::LoadFromStream(TStream &stream) {
    SetBytes(ReadRemaining(stream));
}

void TEncodedGraphic::SaveToStream(TStream &stream) {
    stream.WriteBuffer(bytes_.data(), int64_t(bytes_.size()));
}

void TEncodedGraphic::Draw(TCanvas &canvas, const TRect &rect) {
    if (!Empty())
        DrawImage(canvas, rect, Decode());
}

void TEncodedGraphic::Assign(TPersistent *source) {
    auto *other = dynamic_cast<TEncodedGraphic *>(source);
    if (other && other->ClassType().InheritsFrom(ClassType()) &&
        ClassType().InheritsFrom(other->ClassType())) {
        SetBytes(other->bytes_);
        return;
    }
    TGraphic::Assign(source);
}

void TEncodedGraphic::AssignTo(TPersistent *dest) const {
    if (auto *bitmap = dynamic_cast<TBitmap *>(dest)) {
        bitmap->SetImage(Empty() ? QImage() : Decode());
        return;
    }
    TGraphic::AssignTo(dest);
}

} // namespace platform
