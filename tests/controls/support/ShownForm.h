#pragma once

// A form shown offscreen per test, input sent as the control framework's messages, and the
// form's picture painted into a bitmap through the controls' own paint messages.

#include "tests/platform/ui/UiTestFixture.h"

#include "graphics/wrappers/GPImage.h"

#include "platform/controls/Form.h"
#include "platform/graphics/Bitmap.h"

#include <memory>
#include <string>

namespace controlstest {

/// The pixels of a platform bitmap, read through the drawing layer.
class Pixels {
public:
    explicit Pixels(platform::TBitmap &bitmap);
    /// The colour at (x, y) as 0xAARRGGBB.
    platform::ARGB At(int x, int y);
    int Red(int x, int y) { return int(At(x, y) >> 16 & 0xFF); }
    int Green(int x, int y) { return int(At(x, y) >> 8 & 0xFF); }
    int Blue(int x, int y) { return int(At(x, y) & 0xFF); }
    /// The mean of the three channels.
    int Gray(int x, int y) { return (Red(x, y) + Green(x, y) + Blue(x, y)) / 3; }

private:
    std::unique_ptr<graphics::TGPBitmap> image_;
};

/// Shows a form of a fixed client size offscreen and frees it afterwards.
class ShownFormTest : public UiTest {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Shows the form and lets it paint.
    void ShowForm();
    /// A press and release of the left button at a client point of `control`.
    static void Click(platform::TControl &control, int x, int y);
    /// Sends a button message at a client point.
    static void Press(platform::TControl &control, platform::UINT message, int x, int y);

    platform::TForm *form = nullptr;

public:
    /// Handles the messages waiting now.
    static void Pump();
    /// A new bitmap (caller frees) of what the control and its children paint.
    static platform::TBitmap *Render(platform::TWinControl &control);
    /// Saves the bitmap as a PNG in the folder "renders" of the working directory.
    static void SaveRender(platform::TBitmap &bitmap, const std::string &name);
};

} // namespace controlstest
