#include "tests/controls/support/ShownForm.h"

#include "graphics/picture/BitmapStream.h"
#include "graphics/picture/ImageEncoders.h"
#include "graphics/surface/WideText.h"

#include "platform/gdi/Canvas.h"
#include "platform/gdi/ContextCalls.h"
#include "platform/ui/Application.h"
#include "platform/ui/MouseMessages.h"
#include "platform/ui/PaintMessages.h"
#include "tests/support/PaintTree.h"

#include <filesystem>

namespace controlstest {

using namespace platform;

Pixels::Pixels(TBitmap &bitmap) {
    const Ref<IStream> stream = graphics::CreateStream(bitmap);
    image_ = std::make_unique<graphics::TGPBitmap>(stream.get());
}

ARGB Pixels::At(int x, int y) {
    ARGB color = 0;
    image_->GetPixel(x, y, color);
    return color;
}

void ShownFormTest::SetUp() {
    UiTest::SetUp();
    form = Create<TForm>(nullptr);
    form->SetBounds(100, 100, 643, 446);
}

void ShownFormTest::TearDown() {
    Free(form);
    Pump();
    UiTest::TearDown();
}

void ShownFormTest::ShowForm() {
    form->Show();
    Pump();
}

void ShownFormTest::Pump() {
    // Twice: handling the first round of messages posts the paints of the second.
    Application->ProcessMessages();
    Application->ProcessMessages();
}

void ShownFormTest::Press(TControl &control, UINT message, int x, int y) {
    control.Perform(message, message == WM_LBUTTONDOWN ? MK_LBUTTON : 0, MAKELPARAM(x, y));
}

void ShownFormTest::Click(TControl &control, int x, int y) {
    Press(control, WM_LBUTTONDOWN, x, y);
    Press(control, WM_LBUTTONUP, x, y);
}

TBitmap *ShownFormTest::Render(TWinControl &control) {
    auto *bitmap = Create<TBitmap>();
    bitmap->SetSize(control.ClientWidth(), control.ClientHeight());
    testsupport::PaintTree(control, bitmap->Canvas()->Handle(), Point(0, 0));
    SetWindowOrgEx(bitmap->Canvas()->Handle(), 0, 0, nullptr);
    return bitmap;
}

void ShownFormTest::SaveRender(TBitmap &bitmap, const std::string &name) {
    std::filesystem::create_directories("renders");
    const Ref<IStream> stream = graphics::CreateStream(bitmap);
    graphics::TGPImage image(stream.get());
    image.Save(graphics::WideText("renders/" + name + ".png"), graphics::GetCLSID(graphics::itPNG));
}

} // namespace controlstest
