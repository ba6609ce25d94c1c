// A column's picture: its fill with the focus outline and the rows of values around the
// selection, each with its text and picture.
#include "controls/spinner/AdvSmoothSpinner.h"
#include "controls/spinner/AdvSmoothSpinnerColumn.h"

#include "graphics/container/PictureContainer.h"
#include "graphics/helpers/FormatOrEmpty.h"
#include "graphics/helpers/MakeColor.h"
#include "graphics/helpers/Round.h"
#include "graphics/picture/AdvGDIPPicture.h"
#include "graphics/surface/GPGraphics.h"
#include "graphics/surface/WideText.h"
#include "graphics/wrappers/GPBrushes.h"
#include "graphics/wrappers/GPFont.h"
#include "graphics/wrappers/GPStringFormat.h"

#include "platform/gdi/Font.h"
#include "platform/graphics/ImageList.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FormatDateTime.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace controls {

using graphics::TGPRectF;

namespace {

constexpr int kExtraRows = 5; // rows drawn beyond those that fit, for the roll
constexpr double kMillisecondsPerDay = 86400000;
constexpr double kLargestInteger = 9.2e18; // within a 64-bit integer

// A date-time to the millisecond, so rows compare as the calendar shows them.
double Milliseconds(double value) {
    return std::nearbyint(value * kMillisecondsPerDay);
}

// The integer nearest to a value, held within 64 bits.
int64_t NearestInteger(double value) {
    if (std::isnan(value))
        return 0;
    return int64_t(std::clamp(std::nearbyint(value), -kLargestInteger, kLargestInteger));
}

} // namespace

std::string TAdvSmoothSpinnerColumn::RowText(int64_t i, double value) const {
    switch (FRangeType) {
    case rtNumber:
        if (FValueFormat.find('d') != std::string::npos)
            return graphics::FormatOrEmpty(FValueFormat, NearestInteger(value));
        return graphics::FormatOrEmpty(FValueFormat, value);
    case rtDateTime:
        try {
            return platform::FormatDateTime(FDateTimeValueFormat, value);
        } catch (const platform::Exception &) {
            return {};
        }
    case rtCustom:
        break;
    }
    return FCustomItems->Items(int(i))->Text();
}

void TAdvSmoothSpinnerColumn::Draw(graphics::TGPGraphics &g, const TGPRectF &R) const {
    const TAdvSmoothSpinner &spinner = *Fowner;
    const TAdvSmoothSpinnerColumnAppearance &look = *spinner.ColumnAppearance();
    const bool focused = spinner.TabStop() && spinner.FFocused && spinner.ShowsFocus() &&
                         Index() == spinner.FFocusedColumn;
    if (FEnabled && spinner.Enabled()) {
        graphics::TGDIPFill *fill = Index() == spinner.FHoveredColumn && look.AllowHovering()
                                        ? look.HoverFill()
                                        : look.Fill();
        fill->BeginUpdate();
        fill->SetFocusRect(R);
        fill->SetFocus(focused);
        fill->EndUpdate();
        fill->Fill(&g, R);
    } else {
        look.DisabledFill()->Fill(&g, R);
    }
    const int64_t count = GetRangeCount();
    if (FRangeType != rtCustom && count <= 0)
        return;

    std::unique_ptr<graphics::TGPFont> font(g.MakeFont(*FFont));
    const graphics::TGPStringFormat format(0, 0);
    const graphics::TGPSolidBrush brush(graphics::MakeColor(255, FFont->Color()));
    TGPRectF box;
    g.MeasureString(u"gh", -1, font.get(), R, &format, box);
    const platform::TRect inside = spinner.InsideRect();
    const int64_t ts = TS();
    const float insideBottom = float(inside.Bottom);
    const int64_t n =
        NearestInteger(double(inside.Bottom - inside.Top) / (double(ts) / 2 + box.Height)) +
        kExtraRows;
    const int64_t first = FCurrentScPos / ts - n / 2;
    const double from = GetRangeFrom();
    const double to = GetRangeTo();
    graphics::TGDIPPictureContainer *pictures = spinner.PictureContainer();
    platform::TImageList *images = spinner.Images();
    int32_t imageWidth = 0;
    int32_t imageHeight = 0;
    for (int64_t j = 0; j <= n; ++j) {
        const int64_t k = first + j;
        int64_t i = k;
        if (FCyclic && (k < 0 || k > count))
            i = ((k % (count + 1)) + count + 1) % (count + 1);
        // A custom row outside the item list has nothing to show.
        if (FRangeType == rtCustom && (i < 0 || i >= FCustomItems->Count()))
            continue;
        const double value = IncSteps(from, i);
        const bool inRange = FRangeType == rtDateTime ? Milliseconds(from) <= Milliseconds(value) &&
                                                            Milliseconds(value) <= Milliseconds(to)
                                                      : from <= value && value <= to;
        if (!inRange && !FCyclic)
            continue;
        graphics::TAdvGDIPPicture *picture = nullptr;
        int32_t imageIndex = -1;
        if (FRangeType == rtCustom) {
            const TAdvSmoothSpinnerCustomItem &item = *FCustomItems->Items(int(i));
            if (images && item.ImageIndex() >= 0 && item.ImageIndex() < images->Count()) {
                imageIndex = item.ImageIndex();
                imageWidth = images->Width();
                imageHeight = images->Height();
            }
            if (pictures)
                picture = pictures->FindPicture(item.PictureName());
            if (picture && imageIndex < 0) {
                imageWidth = look.ImageWidth();
                imageHeight = look.ImageHeight();
            }
        }
        const std::u16string text = graphics::WideText(RowText(i, value));
        const float offset = float(ts * k - FCurrentScPos);
        TGPRectF measured;
        g.MeasureString(text, -1, font.get(), R, &format, measured);
        const float free = R.Width - measured.Width - float(imageWidth);
        graphics::TGPPointF origin{R.X, (insideBottom - measured.Height) / 2 + offset};
        if (FTextAlign == platform::taRightJustify)
            origin.X = R.X + free;
        else if (FTextAlign == platform::taCenter)
            origin.X = R.X + free / 2;
        const float imageX = text.empty() ? R.X + (R.Width - float(imageWidth)) / 2 : origin.X;
        const float imageY = (insideBottom - float(imageHeight)) / 2 + offset;
        // A picture container, when there is one, draws in place of the image list.
        if (picture)
            picture->GDIPDraw(&g, platform::Bounds(graphics::Round(imageX), graphics::Round(imageY),
                                                   imageWidth, imageHeight));
        else if (!pictures && imageIndex >= 0)
            images->Draw(*spinner.Canvas(), graphics::Round(imageX), graphics::Round(imageY),
                         imageIndex, true);
        origin.X += float(imageWidth);
        if (!text.empty())
            g.DrawString(text, -1, font.get(), origin, &format, &brush);
    }
}

} // namespace controls
