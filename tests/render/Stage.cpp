#include "tests/render/Stage.h"

#include "tests/support/Owned.h"

#include "graphics/wrappers/GPBrushes.h"

#include "platform/gdi/Canvas.h"
#include "platform/graphics/Bitmap.h"
#include "platform/rtl/Object.h"
#include "platform/rtl/Reader.h"

#include <stdexcept>

namespace render {

using namespace platform;

Stage::Stage(std::string_view layout) : form_(Create<TForm>(nullptr)) {
    LoadForm(*form_, layout);
    form_->Show();
    PumpPaints();
}

Stage::~Stage() {
    Free(form_);
    PumpPaints();
}

TComponent *Stage::Find(const char *name) {
    TComponent *found = form_->FindComponent(name);
    if (!found)
        throw std::runtime_error(std::string("the layout makes no ") + name);
    return found;
}

QImage Stage::Picture() {
    return Picture(*form_);
}

QImage Stage::Picture(TControl &control) {
    return WindowPicture(*form_, control);
}

std::string ControlLayout(const char *className, int width, int height, const char *formColor,
                          const std::string &properties) {
    const std::string w = std::to_string(width), h = std::to_string(height);
    return "object Stage: TForm\n  ClientWidth = " + w + "\n  ClientHeight = " + h +
           "\n  Color = " + formColor + "\n  Font.Name = 'Tahoma'\n  Font.Height = -11\n" +
           "  object Subject: " + className + "\n    Left = 0\n    Top = 0\n    Width = " + w +
           "\n    Height = " + h + "\n" + properties + "  end\nend\n";
}

std::vector<RenderCase> ControlCases(const ControlTable &table, std::vector<ControlRow> rows) {
    std::vector<RenderCase> cases;
    for (ControlRow &row : rows) {
        const std::string layout =
            ControlLayout(table.className, row.width ? row.width : table.width,
                          row.height ? row.height : table.height, table.formColor,
                          table.properties + row.properties);
        cases.push_back({row.name, table.what, row.state, [layout, act = std::move(row.act)] {
                             Stage stage(layout);
                             if (act)
                                 act(stage);
                             return stage.Picture();
                         }});
    }
    return cases;
}

QImage PaintSurface(int width, int height, TColor background,
                    const std::function<void(graphics::TGPGraphics &)> &paint) {
    Owned<TBitmap> bitmap(Create<TBitmap>());
    bitmap->SetSize(width, height);
    bitmap->Canvas()->Brush()->SetColor(background);
    bitmap->Canvas()->FillRect(Rect(0, 0, width, height));
    {
        graphics::TGPGraphics g(bitmap->Canvas()->Handle());
        paint(g);
    }
    return bitmap->Image().copy();
}

Owned<graphics::TAdvGDIPPicture> SamplePicture() {
    const QImage pixels = PaintSurface(16, 16, clWhite, [](graphics::TGPGraphics &g) {
        g.SetSmoothingMode(SmoothingModeAntiAlias);
        graphics::TGPSolidBrush blue(0xFF2060C0), yellow(0xFFFFD020);
        g.FillEllipse(&blue, 0.0f, 0.0f, 16.0f, 16.0f);
        g.FillEllipse(&yellow, 5.0f, 5.0f, 6.0f, 6.0f);
    });
    Owned<TBitmap> bitmap(Create<TBitmap>());
    bitmap->SetImage(pixels);
    auto picture = MakeOwned<graphics::TAdvGDIPPicture>();
    picture->Assign(bitmap.get());
    return picture;
}

} // namespace render
