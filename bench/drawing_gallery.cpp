// Writes PNG sheets of the drawing layer's fills, badges, buttons, LED digits, progress bars
// and capacity bars for a person to look at:
// drawing_gallery [output directory] (default: drawing_gallery in the working directory).
#include "graphics/GraphicsStartup.h"
#include "graphics/buttons/GDIPButton.h"
#include "graphics/buttons/GDIPDialogButton.h"
#include "graphics/capacity/GDIPCapacityBar.h"
#include "graphics/fill/GDIPFill.h"
#include "graphics/helpers/MakeColor.h"
#include "graphics/led/LedDigits.h"
#include "graphics/picture/AdvGDIPPicture.h"
#include "graphics/picture/ImageEncoders.h"
#include "graphics/progress/GDIPProgress.h"
#include "graphics/status/GDIPStatus.h"
#include "graphics/surface/GPGraphics.h"
#include "graphics/surface/WideText.h"
#include "graphics/wrappers/GPBrushes.h"
#include "graphics/wrappers/GPImage.h"

#include "platform/gdi/Font.h"
#include "platform/startup/Startup.h"
#include "platform/ui/EventLoopApplication.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace graphics;
using platform::TFont;

// One sheet: a bitmap with a grid of labelled cells, 150 x 70 unless told otherwise.
class Sheet {
public:
    Sheet(int columns, int rows, float cellWidth = 150, float cellHeight = 70)
        : CellW(cellWidth), CellH(cellHeight),
          bitmap_(int32_t(columns * CellW), int32_t(rows * CellH)), graphics_(&bitmap_) {
        graphics_.Clear(0xFFFFFFFF);
        graphics_.SetSmoothingMode(platform::SmoothingModeAntiAlias);
        font_.SetName("Arial");
        font_.SetSize(7);
    }

    /// Paints one cell; the painter gets the cell's inner rectangle.
    void Cell(int column, int row, const std::string &label,
              const std::function<void(TGPGraphics &, const TGPRectF &)> &paint) {
        const TGPRectF inner{column * CellW + 15, row * CellH + 8, CellW - 30, CellH - 28};
        paint(graphics_, inner);
        TRect text{int32_t(column * CellW + 6), int32_t(row * CellH + CellH - 16), 0, 0};
        graphics_.DrawText(WideText(label), -1, text, font_, 0, clNone);
    }

    void Save(const std::filesystem::path &file) {
        bitmap_.Save(WideText(file.string()), GetCLSID(itPNG));
        std::printf("%s\n", file.string().c_str());
    }

private:
    const float CellW, CellH;
    TGPBitmap bitmap_;
    TGPGraphics graphics_;
    TFont font_;
};

// A small picture for fills and buttons: a blue disc with a yellow centre.
std::string MakeIcon(const std::filesystem::path &dir) {
    TGPBitmap icon(16, 16);
    TGPGraphics g(&icon);
    g.SetSmoothingMode(platform::SmoothingModeAntiAlias);
    TGPSolidBrush blue(0xFF2060C0), yellow(0xFFFFD020);
    g.FillEllipse(&blue, 0.0f, 0.0f, 16.0f, 16.0f);
    g.FillEllipse(&yellow, 5.0f, 5.0f, 6.0f, 6.0f);
    const std::string path = (dir / "icon.png").string();
    icon.Save(WideText(path), GetCLSID(itPNG));
    return path;
}

void FillSheet(const std::filesystem::path &dir, TAdvGDIPPicture &icon) {
    Sheet sheet(6, 4);
    auto fill = [&](int c, int r, const std::string &label,
                    const std::function<void(TGDIPFill &)> &setup) {
        sheet.Cell(c, r, label, [&](TGPGraphics &g, const TGPRectF &rect) {
            TGDIPFill f;
            f.SetColor(0x00F0D8B0);
            f.SetColorTo(0x00A06020);
            f.SetBorderColor(0x00603010);
            setup(f);
            f.Fill(&g, rect);
        });
    };
    const std::pair<TAdvGradientType, const char *> kinds[] = {
        {gtSolid, "solid"},
        {gtVertical, "vertical"},
        {gtHorizontal, "horizontal"},
        {gtForwardDiagonal, "forward diagonal"},
        {gtBackwardDiagonal, "backward diagonal"},
        {gtAngle, "angle 30"}};
    for (int i = 0; i < 6; ++i)
        fill(i, 0, kinds[i].second, [&](TGDIPFill &f) {
            f.SetGradientType(kinds[i].first);
            f.SetAngle(30);
        });
    const char *roundings[] = {"rtNone", "rtTop", "rtBottom", "rtBoth", "rtLeft", "rtRight"};
    for (int i = 0; i < 6; ++i)
        fill(i, 1, std::string(roundings[i]) + " r12", [&](TGDIPFill &f) {
            f.SetRounding(12);
            f.SetRoundingType(TFillRoundingType(i));
        });
    fill(0, 2, "hatch", [](TGDIPFill &f) {
        f.SetGradientType(gtHatch);
        f.SetHatchStyle(platform::HatchStyleDiagonalCross);
    });
    fill(1, 2, "radial", [](TGDIPFill &f) {
        f.SetGradientType(gtRadial);
        f.SetColorTo(0x0080FFFF);
    });
    fill(2, 2, "mirror halves", [](TGDIPFill &f) {
        f.SetColorMirror(0x00804010);
        f.SetColorMirrorTo(0x00D0A070);
        f.SetGradientMirrorType(gtVertical);
        f.SetRounding(8);
    });
    fill(3, 2, "radial mirror", [](TGDIPFill &f) {
        f.SetColorMirror(0x0000C0FF);
        f.SetColorMirrorTo(0x00804010);
        f.SetGradientMirrorType(gtRadial);
    });
    fill(4, 2, "shadow 5", [](TGDIPFill &f) {
        f.SetRounding(8);
        f.SetShadowOffset(5);
    });
    fill(5, 2, "focus, border 2", [](TGDIPFill &f) {
        f.SetBorderWidth(2);
        f.SetFocus(true);
        f.SetRounding(6);
    });
    fill(0, 3, "glow gradient", [](TGDIPFill &f) {
        f.SetRounding(8);
        f.SetGlow(gmGradient);
    });
    fill(1, 3, "glow radial", [](TGDIPFill &f) { f.SetGlow(gmRadial); });
    fill(2, 3, "glow both", [](TGDIPFill &f) {
        f.SetRounding(8);
        f.SetGlow(gmRadialGradient);
    });
    fill(3, 3, "picture centre", [&](TGDIPFill &f) {
        f.SetPicture(&icon);
        f.SetPicturePosition(ppCenterCenter);
    });
    fill(4, 3, "texture tiled", [&](TGDIPFill &f) {
        f.SetGradientType(gtTexture);
        f.SetBackGroundPicture(&icon);
        f.SetBackGroundPicturePosition(ppTiled);
        f.SetRounding(8);
    });
    fill(5, 3, "opacity 120, no border", [](TGDIPFill &f) {
        f.SetOpacity(120);
        f.SetOpacityTo(120);
        f.SetBorderColor(clNone);
    });
    sheet.Save(dir / "fills.png");
}

void BadgeSheet(const std::filesystem::path &dir) {
    Sheet sheet(4, 1);
    const std::pair<std::string, bool> badges[] = {
        {"3", true}, {"12", true}, {"128", false}, {"New", true}};
    for (int i = 0; i < 4; ++i)
        sheet.Cell(
            i, 0, "badge \"" + badges[i].first + "\"", [&](TGPGraphics &g, const TGPRectF &rect) {
                TGDIPStatus badge;
                badge.Fill()->SetColor(0x002030E0);
                badge.Fill()->SetColorTo(0x001020A0);
                badge.Fill()->SetBorderColor(i == 3 ? clWhite : clNone);
                badge.Font()->SetName("Arial");
                badge.Font()->SetSize(10);
                badge.Font()->SetColor(clWhite);
                badge.Font()->SetStyle({platform::fsBold});
                badge.SetGlow(badges[i].second);
                badge.SetSpacing(2);
                badge.CalculateSize(&g, badges[i].first);
                badge.Draw(&g, int32_t(rect.X), int32_t(rect.Y), 0, 0, true, badges[i].first);
            });
    sheet.Save(dir / "badges.png");
}

void ButtonSheet(const std::filesystem::path &dir, TAdvGDIPPicture &icon) {
    Sheet sheet(4, 4);
    // The last row draws the caption in the full face width, as the tab pager does.
    struct Look {
        const char *label;
        bool down, shadow, bevel;
        TGDIPButtonLayout layout;
        bool picture, fullWidth = false;
    };
    const Look looks[] = {
        {"up", false, false, false, blNone, false},
        {"down", true, false, false, blNone, false},
        {"shadow", false, true, false, blNone, false},
        {"bevel", false, false, true, blNone, false},
        {"picture left", false, false, false, blPictureLeft, true},
        {"picture right", false, false, false, blPictureRight, true},
        {"picture top", false, false, false, blPictureTop, true},
        {"down, &hotkey", true, true, true, blPictureLeft, true},
        {"full width", false, false, false, blNone, false, true},
        {"full width, down", true, false, false, blNone, false, true},
        {"full width, picture left", false, false, false, blPictureLeft, true, true},
        {"full width, picture right", false, false, false, blPictureRight, true, true}};
    for (int i = 0; i < 12; ++i)
        sheet.Cell(i % 4, i < 8 ? i / 4 : 3, looks[i].label,
                   [&](TGPGraphics &g, const TGPRectF &rect) {
                       TGDIPButton button;
                       button.Font()->SetName("Arial");
                       button.Font()->SetSize(9);
                       button.Font()->SetColor(clBlack);
                       button.SetLayout(looks[i].layout);
                       button.SetPictureAlignment(taLeftJustify);
                       button.Draw(&g, i == 7 ? "&Open" : "Start", int32_t(rect.X), int32_t(rect.Y),
                                   int32_t(rect.Width), int32_t(rect.Height), 0, 0, 0x00E0B080,
                                   clNone, 0x00FFFFFF, looks[i].shadow, looks[i].down,
                                   looks[i].bevel, false, false, rtBoth,
                                   looks[i].picture ? &icon : nullptr, 0, 0, looks[i].fullWidth);
                   });
    const std::pair<const char *, bool> dialogs[] = {{"dialog", false},
                                                     {"dialog, border", true},
                                                     {"dialog, pressed", true},
                                                     {"dialog, picture", true}};
    for (int i = 0; i < 4; ++i)
        sheet.Cell(i, 2, dialogs[i].first, [&](TGPGraphics &g, const TGPRectF &rect) {
            TGDIPDialogButton button;
            button.Font()->SetName("Arial");
            button.Font()->SetSize(9);
            button.Font()->SetColor(clWhite);
            button.Draw(&g, "OK", int32_t(rect.X), int32_t(rect.Y), int32_t(rect.Width),
                        int32_t(rect.Height), 0x00A05020, 0x00FFE0C0, 2, 255, 255,
                        dialogs[i].second, i == 2, i == 3 ? &icon : nullptr, false);
        });
    sheet.Save(dir / "buttons.png");
}

void LedSheet(const std::filesystem::path &dir) {
    Sheet sheet(4, 1);
    struct Led {
        const char *label;
        TFillValueType type;
        double value;
        TColor off;
        TAdvGradientType kind;
    } leds[] = {{"-12.5, solid", vtNormal, -12.5, clNone, gtSolid},
                {"off segments", vtNormal, 2048, 0x00303030, gtVertical},
                {"time, hatch", vtDateTime, 0, clNone, gtHatch},
                {"diagonal", vtNormal, 3.14, 0x00E0E0E0, gtForwardDiagonal}};
    for (int i = 0; i < 4; ++i)
        sheet.Cell(i, 0, leds[i].label, [&](TGPGraphics &g, const TGPRectF &rect) {
            DrawLed(&g, rect, leds[i].type, "0.##", "hh:nn", leds[i].value,
                    platform::TDateTime(0.5 + 34.0 / 1440), leds[i].off, 255, 0x000000FF,
                    0x00006000, 255, 255, leds[i].kind, 0, platform::HatchStyleDiagonalCross,
                    nullptr);
        });
    sheet.Save(dir / "leds.png");
}

// A progress painter that shows its glow, which only subclasses may paint.
struct GlowingProgress : TGDIPProgress {
    using TGDIPProgress::DrawGlow;
};

void ProgressSheet(const std::filesystem::path &dir) {
    Sheet sheet(4, 2);
    const double positions[] = {0, 35, 70, 100};
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 4; ++i) {
            const std::string label = "progress " + std::to_string(int(positions[i])) + "%";
            sheet.Cell(i, row, row ? label + ", glow" : label,
                       [&](TGPGraphics &g, const TGPRectF &rect) {
                           GlowingProgress progress;
                           progress.BackGroundFill()->SetColor(0x00E0E0E0);
                           progress.BackGroundFill()->SetColorTo(0x00B0B0B0);
                           progress.BackGroundFill()->SetBorderColor(0x00808080);
                           progress.ProgressFill()->SetColor(0x0040C040);
                           progress.ProgressFill()->SetColorTo(0x00108010);
                           progress.SetValueVisible(row == 0);
                           progress.SetValueType(vtPercentage);
                           progress.Font()->SetName("Arial");
                           progress.ProgressFont()->SetName("Arial");
                           progress.ProgressFont()->SetColor(clWhite);
                           const TRect r{int32_t(rect.X), int32_t(rect.Y + 10),
                                         int32_t(rect.X + rect.Width), int32_t(rect.Y + 32)};
                           progress.Draw(&g, r, 0, 100, positions[i]);
                           // The glow sits where the progress ends.
                           if (row)
                               progress.DrawGlow(&g, r, 0, 100, positions[i],
                                                 rect.X + rect.Width * float(positions[i]) / 100);
                       });
        }
    sheet.Save(dir / "progress.png");
}

void CapacitySheet(const std::filesystem::path &dir) {
    Sheet sheet(2, 3, 560, 110);
    struct Look {
        const char *label;
        TLegendPosition legend;
        bool rounded, reflection;
        int32_t divisions;
        double total;
        const char *legendFormat;
    } looks[] = {
        {"default: legend below, rounded, reflection", lpBottom, true, true, 20, 1000, "%.0f MB"},
        {"legend above, 8 divisions", lpTop, true, true, 8, 1000, "%.0f MB"},
        {"square ends, no reflection", lpBottom, false, false, 20, 1000, "%.0f MB"},
        {"over-full: 830 of 800", lpBottom, true, true, 20, 800, "%.0f MB"},
        {"zero capacity", lpBottom, true, true, 20, 0, "%.0f MB"},
        {"bad legend format \"%d\"", lpBottom, true, true, 0, 1000, "%d"}};
    for (int i = 0; i < 6; ++i)
        sheet.Cell(i % 2, i / 2, looks[i].label, [&](TGPGraphics &g, const TGPRectF &rect) {
            TGDIPCapacityBar bar;
            bar.SetLegendPos(looks[i].legend);
            bar.SetRounded(looks[i].rounded);
            bar.SetReflection(looks[i].reflection);
            bar.SetDivisions(looks[i].divisions);
            bar.SetLegendFormat(looks[i].legendFormat);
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
            const TRect r{int32_t(rect.X - 10), int32_t(rect.Y - 4),
                          int32_t(rect.X + rect.Width + 10), int32_t(rect.Y + rect.Height + 6)};
            bar.Draw(&g, r, looks[i].total, &items, "Capacity", bar.CapacityFormat(), "Free",
                     bar.FreeFormat());
        });
    sheet.Save(dir / "capacity.png");
}

} // namespace

int main(int argc, char **argv) {
    // Fonts need the GUI application; no window is shown, so no display is needed either.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    platform::GuiEventLoop loop(argc, argv);
    graphics::AddGraphicsStartupSteps();
    platform::RunStartup();
    std::filesystem::path dir = "drawing_gallery";
    if (argc > 1 && std::string(argv[1]).rfind("--", 0) != 0)
        dir = argv[1];
    std::filesystem::create_directories(dir);
    {
        TAdvGDIPPicture icon;
        icon.LoadFromFile(MakeIcon(dir));
        FillSheet(dir, icon);
        BadgeSheet(dir);
        ButtonSheet(dir, icon);
        LedSheet(dir);
        ProgressSheet(dir);
        CapacitySheet(dir);
    }
    platform::RunShutdown();
    return 0;
}
