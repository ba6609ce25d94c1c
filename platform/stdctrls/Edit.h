// The single-line edit control.
#pragma once

#include "platform/controls/CustomControl.h"

#include <string>

namespace platform {

/// How an edit's bevel is drawn around it.
PLATFORM_ENUM(TBevelKind, bkNone, bkTile, bkSoft, bkFlat)

/// A single line of text the user types in: caret, selection, Backspace/Delete/Home/End and the
/// arrows (with Shift to select), Ctrl+A to select all. OnKeyPress sees each typed character
/// first and may change or swallow it (Key 0). Takes the focus when clicked.
class TEdit : public TCustomControl {
    PLATFORM_CLASS(TCustomControl)

    explicit TEdit(TComponent *owner);

    /// The text (UTF-8).
    std::string Text() const;
    /// Replaces the text; the caret goes to the start, with nothing selected; a change sends
    /// CM_TEXTCHANGED and raises OnChange.
    void SetText(const std::string &value);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment value);
    TBevelKind BevelKind() const { return FBevelKind; }
    void SetBevelKind(TBevelKind value);
    int32_t BevelWidth() const { return FBevelWidth; }
    void SetBevelWidth(int32_t value);

    /// The caret and the start of the selection, in UTF-16 units.
    int32_t SelStart() const { return FCaret < FAnchor ? FCaret : FAnchor; }
    /// The length of the selection in UTF-16 units.
    int32_t SelLength() const { return FCaret < FAnchor ? FAnchor - FCaret : FCaret - FAnchor; }
    /// The caret position in UTF-16 units.
    int32_t CaretPos() const { return FCaret; }
    /// Selects the whole text.
    void SelectAll();
    /// Empties the text.
    void Clear() { SetText(""); }

    /// Raised after the text changed.
    TNotifyEvent OnChange;

    void WndProc(TMessage &message) override;

protected:
    void Paint() override;
    void KeyDown(uint16_t &key, TShiftState shift) override;
    void KeyPress(char16_t &key) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void DoEnter() override;

private:
    void MoveCaret(int32_t position, bool extend);
    void ReplaceSelection(const std::u16string &text);
    void Changed();
    /// The area the text is laid out in, inside the bevel.
    TRect TextRect() const;
    /// The x of the text's start for the current alignment.
    int32_t TextLeft(TCanvas &canvas) const;
    /// The caret position nearest to x.
    int32_t CaretAt(int x);
    /// The width of the text's first `units` UTF-16 units.
    int32_t WidthOf(TCanvas &canvas, int32_t units) const;

    std::u16string FText;
    int32_t FCaret = 0;
    int32_t FAnchor = 0;
    TAlignment FAlignment = taLeftJustify;
    TBevelKind FBevelKind = bkNone;
    int32_t FBevelWidth = 1;
};

} // namespace platform
