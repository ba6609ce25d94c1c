// The list box: a list of texts with one selected item.
#pragma once

#include "platform/controls/CustomControl.h"

namespace platform {

class TListBoxItems;
class TStrings;

/// Shows Items in rows of ItemHeight pixels, one of them selected (ItemIndex, -1 for none).
/// A click, the arrows, Page Up/Down, Home and End, or a typed character (the next item that
/// begins with it) select, raising OnClick; a double click raises OnDblClick. Scrolls so that
/// the selected item is visible; focused, it draws a focus rectangle around that item.
class TListBox : public TCustomControl {
    PLATFORM_CLASS(TCustomControl)

    explicit TListBox(TComponent *owner);
    ~TListBox() override;

    TStrings *Items() const;
    /// Copies `items` into the list.
    void SetItems(TStrings *items);
    int32_t ItemIndex() const { return FItemIndex; }
    /// Selects an item (-1: none; outside the list: none).
    void SetItemIndex(int32_t value);
    int32_t ItemHeight() const { return FItemHeight; }
    void SetItemHeight(int32_t value);
    /// The first row shown.
    int32_t TopIndex() const { return FTopIndex; }
    /// The item at a client point, or -1.
    int32_t ItemAtPos(TPoint point) const;

    void WndProc(TMessage &message) override;

protected:
    void Paint() override;
    void KeyDown(uint16_t &key, TShiftState shift) override;
    void KeyPress(char16_t &key) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void Resize() override;

private:
    friend class TListBoxItems;
    void ItemsChanged(TObject *sender);
    /// Keep the selection on its item as items go in before it or it goes.
    void ItemInserted(int32_t index);
    void ItemDeleted(int32_t index);
    /// Selects by the user's hand: scrolls to it and raises OnClick on a change.
    void Choose(int32_t index);
    void ScrollIntoView();
    int32_t VisibleRows() const;

    TListBoxItems *FItems;
    int32_t FItemIndex = -1;
    int32_t FItemHeight = 13;
    int32_t FTopIndex = 0;
};

} // namespace platform
