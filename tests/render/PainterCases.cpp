// The drawing layer's painters on a bare surface: button faces, the progress bar, fills, LED
// digits, the capacity bar and the status badge.
#include "tests/render/Stage.h"

#include "graphics/buttons/GDIPButton.h"
#include "graphics/capacity/GDIPCapacityBar.h"
#include "graphics/fill/GDIPFill.h"
#include "graphics/led/LedDigits.h"
#include "graphics/progress/GDIPProgress.h"
#include "graphics/status/GDIPStatus.h"

#include "platform/gdi/Font.h"

#include <array>

namespace render {

namespace {

using namespace graphics;
using graphics::TGPGraphics;

// A case of one painter on a white surface of its own size.
RenderCase Painted(const char *name, const char *what, const char *state, int width, int height,
                   std::function<void(TGPGraphics &)> paint) {
    return {name, what, state, [width, height, paint = std::move(paint)] {
                return PaintSurface(width, height, platform::clWhite, [&](TGPGraphics &g) {
                    g.SetSmoothingMode(platform::SmoothingModeAntiAlias);
                    paint(g);
                });
            }};
}

void UseFont(platform::TFont &font, int size, TColor color, bool bold = false) {
    font.SetName("Arial");
    font.SetSize(size);
    font.SetColor(color);
    if (bold)
        font.SetStyle({platform::fsBold});
}

// Three faces of 110 x 32 stacked, the picture left-, centre- and right-aligned, in `layout`.
void ButtonAlignments(TGPGraphics &g, TGDIPButtonLayout layout) {
    auto picture = SamplePicture();
    const TAlignment alignments[] = {taLeftJustify, taCenter, taRightJustify};
    for (int i = 0; i < 3; ++i) {
        TGDIPButton button;
        UseFont(*button.Font(), 9, platform::clBlack);
        button.SetLayout(layout);
        button.SetPictureAlignment(alignments[i]);
        button.Draw(&g, "Start", 4, 4 + 40 * i, 110, 36, 0, 0, 0x00E0B080, platform::clNone,
                    0x00FFFFFF, false, false, false, false, false, rtBoth, picture.get(), 0, 0,
                    false);
    }
}

// One face of 110 x 36 in a state; the caption "&Open" underlines its O.
void ButtonState(TGPGraphics &g, bool down, bool shadow, bool bevel) {
    auto picture = SamplePicture();
    TGDIPButton button;
    UseFont(*button.Font(), 9, platform::clBlack);
    button.SetLayout(blPictureLeft);
    button.Draw(&g, "&Open", 4, 4, 110, 36, 0, 0, 0x00E0B080, platform::clNone, 0x00404040, shadow,
                down, bevel, false, false, rtBoth, picture.get(), 0, 0, false);
}

// A standing face of 40 x 110 as a left tab draws it: the caller's caption of 14 x 44 is left
// out, the picture goes above it (picture left turns into picture above).
void ButtonVerticalText(TGPGraphics &g) {
    auto picture = SamplePicture();
    TGDIPButton button;
    UseFont(*button.Font(), 9, platform::clBlack);
    button.SetLayout(blPictureLeft);
    button.Draw(&g, "Open", 4, 4, 40, 110, 0, 0, 0x00E0B080, platform::clNone, 0x00404040, false,
                false, false, true, false, rtLeft, picture.get(), 14, 44, false);
}

// A progress bar of 160 x 20 at `top` for 0..100 at `position`.
void Progress(TGPGraphics &g, int top, double position, TGDIPProgressValuePosition where) {
    TGDIPProgress progress;
    progress.BackGroundFill()->SetColor(0x00E0E0E0);
    progress.BackGroundFill()->SetColorTo(0x00B0B0B0);
    progress.BackGroundFill()->SetBorderColor(0x00808080);
    progress.ProgressFill()->SetColor(0x0040C040);
    progress.ProgressFill()->SetColorTo(0x00108010);
    progress.SetValueVisible(true);
    progress.SetValueType(vtPercentage);
    progress.SetValuePosition(where);
    progress.SetValuePositionLeft(100);
    progress.SetValuePositionTop(2);
    UseFont(*progress.Font(), 9, platform::clBlack);
    UseFont(*progress.ProgressFont(), 9, platform::clWhite, true);
    progress.Draw(&g, TRect{4, top, 164, top + 20}, 0, 100, position);
}

// A fill of `width` x `height` at (4, 4), dark blue to light blue with a dark border, set up
// further by `setup`.
void Fill(TGPGraphics &g, float width, float height,
          const std::function<void(TGDIPFill &)> &setup) {
    TGDIPFill fill;
    fill.SetColor(0x00F0D8B0);
    fill.SetColorTo(0x00A06020);
    fill.SetBorderColor(0x00603010);
    setup(fill);
    fill.Fill(&g, TGPRectF{4, 4, width, height});
}

// LED digits of 0.5 and 12:34 across 120 x 30 with the brush `kind`.
void Led(TGPGraphics &g, TFillValueType type, TAdvGradientType kind, TAdvGDIPPicture *picture) {
    DrawLed(&g, TGPRectF{4, 4, 120, 30}, type, "0.0", "hh:nn", -12.5,
            platform::TDateTime(0.5 + 34.0 / 1440), 0x00E0E0E0, 255, 0x000000FF, 0x00FF0000, 255,
            255, kind, 30, platform::HatchStyleDiagonalCross, picture);
}

} // namespace

std::vector<RenderCase> PainterCases() {
    const char *button = "button face";
    const char *progress = "progress bar";
    const char *fill = "fill";
    const char *led = "LED digits";
    return {
        Painted("button_picture_left", button, "picture left of the caption; left, centre, right",
                118, 124, [](TGPGraphics &g) { ButtonAlignments(g, blPictureLeft); }),
        Painted("button_picture_right", button, "picture right; left, centre, right", 118, 124,
                [](TGPGraphics &g) { ButtonAlignments(g, blPictureRight); }),
        Painted("button_picture_top", button, "picture above; left, centre, right", 118, 124,
                [](TGPGraphics &g) { ButtonAlignments(g, blPictureTop); }),
        Painted("button_picture_bottom", button, "picture below; left, centre, right", 118, 124,
                [](TGPGraphics &g) { ButtonAlignments(g, blPictureBottom); }),
        Painted("button_no_picture", button, "blNone: caption only; left, centre, right", 118, 124,
                [](TGPGraphics &g) { ButtonAlignments(g, blNone); }),
        Painted("button_hotkey", button, "\"&Open\": the O underlined", 118, 44,
                [](TGPGraphics &g) { ButtonState(g, false, false, false); }),
        Painted("button_down", button, "pressed with shadow and bevel, caption shifted down", 118,
                44, [](TGPGraphics &g) { ButtonState(g, true, true, true); }),
        Painted("button_vertical_text", button,
                "vertical text: no caption, picture placed above the text size", 48, 118,
                ButtonVerticalText),
        Painted("progress_positions", progress,
                "value text at ProgressCenter, ProgressRight, Center, Left, Right, Custom", 168,
                148,
                [](TGPGraphics &g) {
                    const TGDIPProgressValuePosition positions[] = {
                        vpProgressCenter, vpProgressRight, vpCenter, vpLeft, vpRight, vpCustom};
                    for (int i = 0; i < 6; ++i)
                        Progress(g, 4 + 24 * i, 55, positions[i]);
                }),
        Painted("progress_font_switch", progress,
                "text middle before and past the progress end: Font, then ProgressFont; at 0 and "
                "100 no end shadows",
                168, 100,
                [](TGPGraphics &g) {
                    const double positions[] = {0, 45, 55, 100};
                    for (int i = 0; i < 4; ++i)
                        Progress(g, 4 + 24 * i, positions[i], vpCenter);
                }),
        Painted("fill_mirror_halves", fill,
                "height 20: upper half 11 rows at Y, lower half 11 rows at Y + 9", 48, 28,
                [](TGPGraphics &g) {
                    Fill(g, 40, 20, [](TGDIPFill &f) {
                        f.SetColorMirror(0x000000C0);
                        f.SetColorMirrorTo(0x0000C000);
                        f.SetGradientMirrorType(gtVertical);
                    });
                }),
        Painted("fill_radial_lower_half", fill, "a radial lower half, rounded 8", 88, 48,
                [](TGPGraphics &g) {
                    Fill(g, 80, 40, [](TGDIPFill &f) {
                        f.SetRounding(8);
                        f.SetColorMirror(0x0000C0FF);
                        f.SetColorMirrorTo(0x00804010);
                        f.SetGradientMirrorType(gtRadial);
                    });
                }),
        Painted("fill_texture_tiled", fill, "a tiled picture as the gradient, rounded 8", 88, 48,
                [](TGPGraphics &g) {
                    auto picture = SamplePicture();
                    Fill(g, 80, 40, [&](TGDIPFill &f) {
                        f.SetGradientType(gtTexture);
                        f.SetBackGroundPicture(picture.get());
                        f.SetBackGroundPicturePosition(ppTiled);
                        f.SetRounding(8);
                    });
                }),
        Painted("fill_picture_outside", fill,
                "pmOutsideFill: the background picture over the border at the top left", 88, 48,
                [](TGPGraphics &g) {
                    auto picture = SamplePicture();
                    Fill(g, 80, 40, [&](TGDIPFill &f) {
                        f.SetGradientType(gtTexture);
                        f.SetBorderWidth(3);
                        f.SetBackGroundPicture(picture.get());
                        f.SetBackGroundPicturePosition(ppTopLeft);
                        f.SetBackGroundPictureMode(pmOutsideFill);
                    });
                }),
        Painted("fill_focus", fill, "focus outline, radius Rounding 10 - BorderWidth 3", 88, 48,
                [](TGPGraphics &g) {
                    Fill(g, 80, 40, [](TGDIPFill &f) {
                        f.SetRounding(10);
                        f.SetBorderWidth(3);
                        f.SetFocus(true);
                        f.SetFocusColor(platform::clBlack);
                    });
                }),
        Painted("led_gradient", led, "-12.5, vertical gradient red to blue, grey off segments", 128,
                38, [](TGPGraphics &g) { Led(g, vtNormal, gtVertical, nullptr); }),
        Painted("led_angle", led, "-12.5, gradient at 30 degrees", 128, 38,
                [](TGPGraphics &g) { Led(g, vtNormal, gtAngle, nullptr); }),
        Painted("led_hatch", led, "-12.5, diagonal cross hatch", 128, 38,
                [](TGPGraphics &g) { Led(g, vtNormal, gtHatch, nullptr); }),
        Painted("led_texture", led, "-12.5, textured with a picture", 128, 38,
                [](TGPGraphics &g) {
                    auto picture = SamplePicture();
                    Led(g, vtNormal, gtTexture, picture.get());
                }),
        Painted("led_time", led, "the time 12:34 with its colon", 128, 38,
                [](TGPGraphics &g) { Led(g, vtDateTime, gtSolid, nullptr); }),
        Painted("capacity_bar", "capacity bar",
                "four items of 1000, legend below, rounded, reflection", 520, 100,
                [](TGPGraphics &g) {
                    TGDIPCapacityBar bar;
                    bar.BackGroundFill()->SetRounding(8);
                    bar.BackGroundFill()->SetBorderColor(0x00505050);
                    TCapacityItems items(nullptr);
                    const std::pair<const char *, double> shares[] = {
                        {"System", 180}, {"Music", 240}, {"Photos", 300}, {"Other", 110}};
                    for (const auto &[name, value] : shares) {
                        TCapacityItem *item = items.Add();
                        item->SetDescription(name);
                        item->SetValue(value);
                    }
                    bar.Draw(&g, TRect{4, 4, 516, 96}, 1000, &items, "Capacity",
                             bar.CapacityFormat(), "Free", bar.FreeFormat());
                }),
        Painted("status_badges", "status badge", "\"3\" and \"12\" with gloss, \"New\" without",
                120, 30,
                [](TGPGraphics &g) {
                    const std::array<std::pair<const char *, bool>, 3> badges = {
                        {{"3", true}, {"12", true}, {"New", false}}};
                    int x = 4;
                    for (const auto &[caption, glow] : badges) {
                        TGDIPStatus badge;
                        badge.Fill()->SetColor(0x002030E0);
                        badge.Fill()->SetColorTo(0x001020A0);
                        badge.Fill()->SetBorderColor(platform::clWhite);
                        UseFont(*badge.Font(), 9, platform::clWhite, true);
                        badge.SetGlow(glow);
                        badge.SetSpacing(2);
                        badge.CalculateSize(&g, caption);
                        badge.Draw(&g, x, 4, 0, 0, true, caption);
                        x += badge.GetWidth() + 8;
                    }
                }),
    };
}

} // namespace render
