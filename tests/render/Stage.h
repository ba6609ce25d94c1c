// Where the cases paint: a form read from a layout text and shown offscreen, or a bare drawing
// surface for the drawing layer's painters.
#pragma once

#include "graphics/picture/AdvGDIPPicture.h"
#include "graphics/surface/GPGraphics.h"

#include "platform/controls/Form.h"
#include "platform/gdi/Color.h"

#include "tests/render/RenderCase.h"
#include "tests/support/Owned.h"
#include "tests/support/WindowPicture.h"

#include <QImage>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace render {

/// A form made from a layout text ("object Stage: TForm ... end"), shown offscreen while the
/// stage lives.
class Stage {
public:
    explicit Stage(std::string_view layout);
    ~Stage();
    Stage(const Stage &) = delete;
    Stage &operator=(const Stage &) = delete;

    /// The component of that name the layout made.
    template <class T> T &Get(const char *name) { return dynamic_cast<T &>(*Find(name)); }
    platform::TForm &Form() { return *form_; }

    /// What the form's client area shows, painted through its controls' paint messages.
    QImage Picture();
    /// What the window shows of one of its controls.
    QImage Picture(platform::TControl &control);

private:
    platform::TComponent *Find(const char *name);

    platform::TForm *form_;
};

using testsupport::PumpPaints;
using testsupport::WindowPicture;

/// A row of a control's table: the case, its state, the control's layout lines beyond the
/// table's own, what is done to the shown control before the picture, and a size of its own.
struct ControlRow {
    std::string name;
    std::string state;
    std::string properties;
    std::function<void(Stage &)> act = {};
    int width = 0, height = 0;
};

/// A table of one control class: `what` it is, its size and the colour of the form behind it,
/// the layout lines every row shares.
struct ControlTable {
    const char *what;
    const char *className;
    int width, height;
    const char *formColor;
    std::string properties;
};

/// The cases of a control's table; the control is the component "Subject" of each stage.
std::vector<RenderCase> ControlCases(const ControlTable &table, std::vector<ControlRow> rows);

/// A layout of one control of `className` at (0, 0) on a form of its size and `formColor`,
/// with the control's `properties` (stored-layout lines).
std::string ControlLayout(const char *className, int width, int height, const char *formColor,
                          const std::string &properties);

/// A width x height picture of `background` with `paint` drawing on it through the drawing
/// layer.
QImage PaintSurface(int width, int height, platform::TColor background,
                    const std::function<void(graphics::TGPGraphics &)> &paint);

/// A 16 x 16 picture for textures and buttons: a blue disc with a yellow centre on white.
Owned<graphics::TAdvGDIPPicture> SamplePicture();

} // namespace render
