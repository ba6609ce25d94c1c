// The OK and Cancel kinds draw a check mark and a cross beside their captions.
#include "platform/stdctrls/BitBtn.h"
#include "platform/stdctrls/Panel.h"
#include "tests/platform/controls/ControlFixture.h"

#include <QImage>
#include <functional>

namespace controltest {
namespace {

using namespace platform;

using Ink = std::function<bool(QColor)>;

bool Green(QColor c) {
    return c.green() > c.red() + 60 && c.green() > c.blue() + 60;
}
bool Red(QColor c) {
    return c.red() > c.green() + 80 && c.red() > c.blue() + 80;
}

// The pixels of one colour inside an area: their bounding box and how many there are.
struct Glyph {
    QRect box;
    int count = 0;
};

Glyph FindGlyph(const QImage &image, QRect area, const Ink &inked) {
    Glyph found;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (inked(image.pixelColor(x, y))) {
                found.box |= QRect(x, y, 1, 1);
                ++found.count;
            }
    return found;
}

class BitBtnGlyphTest : public ControlTest {};

// A mark of strokes, not a filled square: the check's corner at the bottom left of its middle,
// the top left empty; the cross's strokes meet in the middle, the top edge's middle empty.
TEST_F(BitBtnGlyphTest, OkDrawsACheckMarkAndCancelACross) {
    form->SetBounds(100, 100, 200, 60);
    auto *panel = Create<platform::TPanel>(form); // a batched neighbour may see another TPanel
    panel->SetBounds(0, 0, 200, 60);
    panel->SetParent(form);
    const struct {
        TBitBtnKind kind;
        Ink inked;
        QPoint inkAt, blankAt; // in the glyph's box, as fractions of 4 of its size
    } cases[] = {
        {bkOK, Green, {1, 3}, {0, 0}},
        {bkCancel, Red, {2, 2}, {2, 0}},
    };
    std::vector<TBitBtn *> buttons;
    for (const auto &c : cases) {
        auto *button = Create<TBitBtn>(form);
        button->SetBounds(8 + 88 * int(buttons.size()), 8, 75, 25);
        button->SetKind(c.kind);
        button->SetParent(panel);
        buttons.push_back(button);
    }
    ShowForm();
    const QImage shot = Grab();
    for (size_t i = 0; i < buttons.size(); ++i) {
        const auto &c = cases[i];
        SCOPED_TRACE(buttons[i]->Caption());
        const QRect area(buttons[i]->Left() + 3, buttons[i]->Top() + 3, 69, 19);
        const Glyph glyph = FindGlyph(shot, area, c.inked);
        EXPECT_GE(glyph.box.width(), 9);
        EXPECT_GE(glyph.box.height(), 8);
        EXPECT_LE(glyph.box.height(), 16);
        EXPECT_LT(glyph.count * 3, glyph.box.width() * glyph.box.height() * 2); // not filled
        const auto at = [&](QPoint quarter) {
            const QPoint p(glyph.box.left() + quarter.x() * (glyph.box.width() - 1) / 4,
                           glyph.box.top() + quarter.y() * (glyph.box.height() - 1) / 4);
            return c.inked(shot.pixelColor(p));
        };
        EXPECT_TRUE(at(c.inkAt));
        EXPECT_FALSE(at(c.blankAt));
        // The glyph stands left of the caption, the two centred together.
        EXPECT_LT(glyph.box.right(), buttons[i]->Left() + 37);
    }
    buttons[0]->SetEnabled(false);
    ShowForm();
    const QImage disabled = Grab();
    const QRect area(buttons[0]->Left() + 3, buttons[0]->Top() + 3, 69, 19);
    EXPECT_EQ(0, FindGlyph(disabled, area, Green).count); // greyed out
}

// The caption's '&' marks take no room: the glyph and the caption centre as drawn.
TEST_F(BitBtnGlyphTest, AMarkedCaptionCentresAsItIsDrawn) {
    form->SetBounds(100, 100, 200, 60);
    std::vector<TBitBtn *> buttons;
    for (const char *caption : {"Fine", "&Fine"}) {
        auto *button = Create<TBitBtn>(form);
        button->SetBounds(8 + 88 * int(buttons.size()), 8, 75, 25);
        button->SetKind(bkOK);
        button->SetCaption(caption);
        button->SetParent(form);
        buttons.push_back(button);
    }
    ShowForm();
    const QImage shot = Grab();
    const auto glyphLeft = [&](const TBitBtn *button) {
        const QRect area(button->Left() + 3, button->Top() + 3, 69, 19);
        return FindGlyph(shot, area, Green).box.left() - button->Left();
    };
    EXPECT_EQ(glyphLeft(buttons[0]), glyphLeft(buttons[1]));
}

} // namespace
} // namespace controltest
