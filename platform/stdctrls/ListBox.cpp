#include "platform/stdctrls/ListBox.h"

#include "platform/gdi/Canvas.h"
#include "platform/gdi/Frame3D.h"
#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/StringList.h"
#include "platform/stdctrls/FocusRect.h"
#include "platform/ui/KeyMessages.h"
#include "platform/ui/MouseMessages.h"
#include "platform/ui/WindowMessages.h"

#include <QChar>
#include <QString>
#include <algorithm>

namespace platform {

PLATFORM_DESCRIBE(TListBox,
                  .Property("ItemHeight", &TListBox::ItemHeight, &TListBox::SetItemHeight)
                      .Default(int32_t(13))
                      .Property("ItemIndex", &TListBox::ItemIndex, &TListBox::SetItemIndex)
                      .Default(int32_t(-1))
                      .Stored(false)
                      .Property("Items", &TListBox::Items, &TListBox::SetItems)
                      .Redeclare("TabStop")
                      .Default(true))

namespace {

// The sunken frame around the rows.
constexpr int32_t kFrame = 2;

} // namespace

/// The list box's items: tells the list box where each item went in or came out, as a native
/// list does, so that the selection stays on its item.
class TListBoxItems final : public TStringList {
public:
    explicit TListBoxItems(TListBox *listBox) : FListBox(listBox) {}

    void InsertObject(int index, const std::string &text, TObject *object) override {
        TStringList::InsertObject(index, text, object);
        FListBox->ItemInserted(index);
    }
    int AddObject(const std::string &text, TObject *object) override {
        const int count = Count();
        const int index = TStringList::AddObject(text, object);
        if (Count() > count) // a sorted list may ignore a duplicate
            FListBox->ItemInserted(index);
        return index;
    }
    void Delete(int index) override {
        TStringList::Delete(index);
        FListBox->ItemDeleted(index);
    }
    void Clear() override {
        TStringList::Clear();
        FListBox->SetItemIndex(-1);
    }

private:
    TListBox *FListBox;
};

TListBox::TListBox(TComponent *owner) : TCustomControl(owner), FItems(Create<TListBoxItems>(this)) {
    FControlStyle.Exclude(csClickEvents); // OnClick means a new selection, raised by Choose
    SetBounds(Left(), Top(), 121, 97);
    SetTabStop(true);
    SetParentColor(false);
    SetColor(clWindow);
    FItems->OnChange = TNotifyEvent(this, &TListBox::ItemsChanged);
}

TListBox::~TListBox() {
    Free(FItems);
}

TStrings *TListBox::Items() const {
    return FItems;
}

void TListBox::SetItems(TStrings *items) {
    FItems->Assign(items);
}

void TListBox::SetItemIndex(int32_t value) {
    const int32_t index = value >= 0 && value < FItems->Count() ? value : -1;
    if (index == FItemIndex)
        return;
    FItemIndex = index;
    ScrollIntoView();
    Invalidate();
}

void TListBox::SetItemHeight(int32_t value) {
    FItemHeight = std::max(value, int32_t(1));
    ScrollIntoView();
    Invalidate();
}

int32_t TListBox::VisibleRows() const {
    return std::max((Height() - 2 * kFrame) / FItemHeight, int32_t(1));
}

int32_t TListBox::ItemAtPos(TPoint point) const {
    if (!PtInRect(Rect(kFrame, kFrame, Width() - kFrame, Height() - kFrame), point))
        return -1;
    const int32_t index = FTopIndex + (point.Y - kFrame) / FItemHeight;
    return index < FItems->Count() ? index : -1;
}

void TListBox::ItemInserted(int32_t index) {
    if (FItemIndex >= index)
        ++FItemIndex;
}

void TListBox::ItemDeleted(int32_t index) {
    if (FItemIndex == index)
        FItemIndex = -1;
    else if (FItemIndex > index)
        --FItemIndex;
}

void TListBox::ItemsChanged(TObject *) {
    FTopIndex = std::clamp(FTopIndex, int32_t(0), std::max(FItems->Count() - 1, 0));
    Invalidate();
}

void TListBox::ScrollIntoView() {
    if (FItemIndex < 0)
        return;
    if (FItemIndex < FTopIndex)
        FTopIndex = FItemIndex;
    else if (FItemIndex >= FTopIndex + VisibleRows())
        FTopIndex = FItemIndex - VisibleRows() + 1;
}

void TListBox::Choose(int32_t index) {
    if (FItems->Count() == 0)
        return;
    const int32_t previous = FItemIndex;
    SetItemIndex(std::clamp(index, int32_t(0), FItems->Count() - 1));
    if (FItemIndex != previous)
        Click();
}

void TListBox::WndProc(TMessage &message) {
    if (message.Msg == WM_GETDLGCODE) {
        message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS;
        return;
    }
    if (message.Msg == WM_SETFOCUS || message.Msg == WM_KILLFOCUS)
        Invalidate(); // the focus rectangle follows the focus
    // The list raises OnDblClick itself: OnClick means a new selection here.
    if (message.Msg == WM_LBUTTONDBLCLK && Enabled())
        DblClick();
    inherited::WndProc(message);
}

void TListBox::KeyPress(char16_t &key) {
    inherited::KeyPress(key);
    if (key < u' ')
        return;
    // The next item after the selected one that begins with the character, round the list.
    const QChar wanted = QChar(key).toUpper();
    const int32_t count = FItems->Count();
    for (int32_t step = 1; step <= count; ++step) {
        const int32_t index = ((FItemIndex < 0 ? -1 : FItemIndex) + step) % count;
        const QString text = QString::fromStdString(FItems->Get(index));
        if (!text.isEmpty() && text.front().toUpper() == wanted)
            return Choose(index);
    }
}

void TListBox::KeyDown(uint16_t &key, TShiftState shift) {
    inherited::KeyDown(key, shift);
    switch (key) {
    case VK_UP:
    case VK_LEFT:
        Choose(FItemIndex - 1);
        break;
    case VK_DOWN:
    case VK_RIGHT:
        Choose(FItemIndex + 1);
        break;
    case VK_HOME:
        Choose(0);
        break;
    case VK_END:
        Choose(FItems->Count() - 1);
        break;
    case VK_PRIOR:
        Choose(FItemIndex - VisibleRows());
        break;
    case VK_NEXT:
        Choose(FItemIndex + VisibleRows());
        break;
    default:
        break;
    }
}

void TListBox::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (CanFocus() && !Focused())
        SetFocus();
    if (button == mbLeft) {
        const int32_t index = ItemAtPos(Point(x, y));
        if (index >= 0)
            Choose(index);
    }
    inherited::MouseDown(button, shift, x, y);
}

void TListBox::Resize() {
    ScrollIntoView();
    inherited::Resize();
}

void TListBox::Paint() {
    TCanvas &canvas = *Canvas();
    TRect rect = ClientRect();
    canvas.Brush()->SetColor(Color());
    canvas.FillRect(rect);
    Frame3D(canvas, rect, clBtnShadow, clBtnHighlight, 1);
    Frame3D(canvas, rect, cl3DDkShadow, cl3DLight, 1);
    const int32_t last = std::min(FItems->Count(), FTopIndex + VisibleRows() + 1);
    for (int32_t i = FTopIndex; i < last; ++i) {
        const TRect row = Rect(rect.Left, rect.Top + (i - FTopIndex) * FItemHeight, rect.Right,
                               rect.Top + (i - FTopIndex + 1) * FItemHeight);
        const bool selected = i == FItemIndex;
        canvas.Brush()->SetStyle(bsSolid);
        canvas.Brush()->SetColor(selected ? clHighlight : Color());
        canvas.Font()->SetColor(selected ? clHighlightText : Font()->Color());
        canvas.TextRect(Rect(row.Left, row.Top, row.Right, std::min(row.Bottom, rect.Bottom)),
                        row.Left + 2, row.Top, FItems->Get(i));
    }
    if (ShowsFocus()) { // around the selected row, or the first when none is selected
        const int32_t row = (FItemIndex < 0 ? 0 : FItemIndex) - FTopIndex;
        DrawFocusRect(canvas, Rect(rect.Left, rect.Top + row * FItemHeight, rect.Right,
                                   rect.Top + (row + 1) * FItemHeight));
    }
}

} // namespace platform
