#pragma once

// A form shown offscreen per test, with input sent as the control framework's messages and
// the form's picture grabbed as an image.

#include "tests/platform/ui/UiTestFixture.h"

#include "platform/controls/Form.h"

#include <QImage>
#include <string>

namespace controlstest {

/// Shows a form of a fixed client size offscreen and frees it afterwards.
class ShownFormTest : public UiTest {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Shows the form and lets it paint.
    void ShowForm();
    /// Handles the messages waiting now.
    static void Pump();
    /// What the form shows now.
    QImage Grab() const;
    /// A press and release of the left button at a client point of `control`.
    static void Click(platform::TControl &control, int x, int y);
    /// A press (and release) of `button` at a client point.
    static void Press(platform::TControl &control, platform::UINT message, int x, int y);

public:
    /// Saves the image as a PNG in the folder "renders" of the working directory; returns the
    /// path.
    static std::string SaveRender(const QImage &image, const std::string &name);

protected:
    platform::TForm *form = nullptr;
};

} // namespace controlstest
