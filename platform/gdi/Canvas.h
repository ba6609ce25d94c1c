// The class library's canvas: pen, brush and font over a device context, with the drawing
// operations controls paint with.
#pragma once

#include "platform/gdi/Brush.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/GdiHandles.h"
#include "platform/gdi/Pen.h"
#include "platform/gdi/Rect.h"

#include <string>

namespace platform {

class DeviceContext;

/// Draws through a device context with its pen, brush and font. Every operation works through
/// Handle, which selects the font and its colours into the context, so calls made on Handle
/// directly draw in the canvas's font too.
class TCanvas : public TPersistent {
    PLATFORM_CLASS(TPersistent)

    TCanvas();
    ~TCanvas() override;

    /// The context drawn on, with the canvas's font selected; a canvas without one asks
    /// CreateHandle and raises EInvalidOperation "Canvas does not allow drawing" when it still
    /// has none.
    HDC Handle();
    /// Draws on `dc` from now on (not owned; nullptr: none).
    void SetHandle(HDC dc);
    /// Whether a context is set.
    bool HandleAllocated() const { return FHandle != nullptr; }

    TFont *Font() const { return FFont; }
    /// Copies `font` into the canvas's font.
    void SetFont(TFont *font) { FFont->Assign(font); }
    TPen *Pen() const { return FPen; }
    /// Copies `pen` into the canvas's pen.
    void SetPen(TPen *pen) { FPen->Assign(pen); }
    TBrush *Brush() const { return FBrush; }
    /// Copies `brush` into the canvas's brush.
    void SetBrush(TBrush *brush) { FBrush->Assign(brush); }

    /// Fills the rectangle with the brush.
    void FillRect(const TRect &rect);
    /// A rectangle filled with the brush and outlined with the pen; corners in any order, the
    /// far edges left out.
    void Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    /// Moves the pen without drawing.
    void MoveTo(int32_t x, int32_t y);
    /// A line in the pen from the pen position to (x, y), that point left out; (x, y) becomes
    /// the pen position.
    void LineTo(int32_t x, int32_t y);
    /// Draws text (UTF-8) with the top-left of its cell at (x, y), turned by the font's
    /// orientation, on the brush colour when the brush is solid.
    void TextOut(int32_t x, int32_t y, const std::string &text);
    /// Fills `rect` with the brush (unless clear) and draws text at (x, y) clipped to `rect`.
    void TextRect(const TRect &rect, int32_t x, int32_t y, const std::string &text);
    /// The width and cell height of the text in the font.
    TSize TextExtent(const std::string &text);
    int32_t TextWidth(const std::string &text) { return TextExtent(text).cx; }
    int32_t TextHeight(const std::string &text) { return TextExtent(text).cy; }

protected:
    /// Gives the canvas a context when it has none; the base does nothing.
    virtual void CreateHandle() {}

private:
    /// The live context behind Handle, or null when the handle has gone stale.
    DeviceContext *Context();

    TFont *FFont;
    TPen *FPen;
    TBrush *FBrush;
    HDC FHandle = nullptr;
    TPoint FPenPos;
};

} // namespace platform
