#include "platform/gdi/ContextCalls.h"
#include "platform/gdi/DrawingObjects.h"
#include "platform/gdi/Regions.h"
#include "tests/platform/gdi/GdiFixture.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

constexpr QRgb kRegionRed = 0xFF0000, kRegionWhite = 0xFFFFFF;

// Fills the whole image red through the context's clip.
void FillAll(ImageContext &c) {
    HBRUSH red = CreateSolidBrush(0x0000FF);
    const TRect all = Rect(-100, -100, 100, 100);
    EXPECT_EQ(FillRect(c.dc, &all, red), 1);
    DeleteObject(red);
}

} // namespace

TEST(Region, ClipRectangleBoundsTheFill) {
    ImageContext c;
    HRGN clip = CreateRectRgn(15, 15, 5, 5); // corners in any order
    EXPECT_EQ(SelectClipRgn(c.dc, clip), SIMPLEREGION);
    DeleteObject(clip); // the context keeps its own copy
    FillAll(c);
    EXPECT_EQ(c.Pixel(5, 5), kRegionRed);
    EXPECT_EQ(c.Pixel(14, 14), kRegionRed);
    EXPECT_EQ(c.Pixel(15, 15), kRegionWhite);
    EXPECT_EQ(c.Pixel(4, 10), kRegionWhite);
}

TEST(Region, SelectObjectOfARegionClipsAndAnswersItsKind) {
    struct Case {
        HRGN region;
        int kind;
    };
    const Case cases[] = {{CreateRectRgn(0, 0, 0, 0), NULLREGION},
                          {CreateRoundRectRgn(0, 0, 40, 40, 20, 20), COMPLEXREGION},
                          {CreateRectRgn(5, 5, 15, 15), SIMPLEREGION}};
    ImageContext c;
    for (const Case &select : cases) {
        EXPECT_EQ(SelectObject(c.dc, select.region), reinterpret_cast<HGDIOBJ>(select.kind));
        DeleteObject(select.region);
    }
    FillAll(c);
    EXPECT_EQ(c.Pixel(14, 14), kRegionRed);
    EXPECT_EQ(c.Pixel(15, 15), kRegionWhite);
}

TEST(Region, RoundedClipLeavesTheCornersOut) {
    ImageContext c;
    HRGN clip = CreateRoundRectRgn(0, 0, 40, 40, 20, 20);
    EXPECT_EQ(SelectClipRgn(c.dc, clip), COMPLEXREGION);
    FillAll(c);
    EXPECT_EQ(c.Pixel(1, 1), kRegionWhite);
    EXPECT_EQ(c.Pixel(38, 38), kRegionWhite);
    EXPECT_EQ(c.Pixel(20, 1), kRegionRed);
    EXPECT_EQ(c.Pixel(1, 20), kRegionRed);
    EXPECT_EQ(c.Pixel(20, 20), kRegionRed);
    EXPECT_TRUE(PtInRegion(clip, 20, 1));
    EXPECT_FALSE(PtInRegion(clip, 0, 0));
    DeleteObject(clip);
}

TEST(Region, CombinedRegionsByEveryMode) {
    struct Case {
        int mode, kind;
        bool inFirstOnly, inBoth, inSecondOnly;
    };
    const Case cases[] = {
        {RGN_AND, SIMPLEREGION, false, true, false}, {RGN_OR, COMPLEXREGION, true, true, true},
        {RGN_XOR, COMPLEXREGION, true, false, true}, {RGN_DIFF, COMPLEXREGION, true, false, false},
        {RGN_COPY, SIMPLEREGION, true, true, false},
    };
    for (const Case &k : cases) {
        HRGN a = CreateRectRgn(0, 0, 20, 20);
        HRGN b = CreateRectRgn(10, 10, 30, 30);
        HRGN dest = CreateRectRgn(0, 0, 0, 0);
        EXPECT_EQ(CombineRgn(dest, a, b, k.mode), k.kind) << k.mode;
        ImageContext c;
        SelectClipRgn(c.dc, dest);
        FillAll(c);
        EXPECT_EQ(c.Pixel(5, 5) == kRegionRed, k.inFirstOnly) << k.mode;
        EXPECT_EQ(c.Pixel(15, 15) == kRegionRed, k.inBoth) << k.mode;
        EXPECT_EQ(c.Pixel(25, 25) == kRegionRed, k.inSecondOnly) << k.mode;
        EXPECT_EQ(c.Pixel(35, 5), kRegionWhite) << k.mode;
        for (HRGN r : {a, b, dest})
            EXPECT_TRUE(DeleteObject(r));
    }
}

TEST(Region, ClipIsInDevicePixelsAndComesBackWithRestoreDC) {
    ImageContext c;
    HRGN clip = CreateRectRgn(0, 0, 10, 10);
    const int level = SaveDC(c.dc);
    EXPECT_EQ(level, 1);
    SetWindowOrgEx(c.dc, 100, 100, nullptr);
    SelectClipRgn(c.dc, clip);
    EXPECT_EQ(SaveDC(c.dc), 2);
    SelectClipRgn(c.dc, nullptr);
    EXPECT_TRUE(RestoreDC(c.dc, -1)); // back to the clip
    HBRUSH red = CreateSolidBrush(0x0000FF);
    const TRect logical = Rect(100, 100, 120, 120); // device (0, 0)-(20, 20)
    FillRect(c.dc, &logical, red);
    EXPECT_EQ(c.Pixel(5, 5), kRegionRed);
    EXPECT_EQ(c.Pixel(15, 15), kRegionWhite);
    EXPECT_TRUE(RestoreDC(c.dc, level)); // no clip, no origin
    FillRect(c.dc, &logical, red);
    EXPECT_EQ(c.Pixel(15, 15), kRegionWhite);
    const TRect device = Rect(10, 10, 20, 20);
    FillRect(c.dc, &device, red);
    EXPECT_EQ(c.Pixel(15, 15), kRegionRed);
    EXPECT_FALSE(RestoreDC(c.dc, 1)); // already dropped
    EXPECT_FALSE(RestoreDC(c.dc, 0));
    DeleteObject(red);
    DeleteObject(clip);
}

TEST(Region, HandlesThatAreNotLiveFail) {
    ImageContext c;
    HRGN gone = CreateRectRgn(0, 0, 1, 1);
    HRGN live = CreateRectRgn(0, 0, 1, 1);
    EXPECT_TRUE(DeleteObject(gone));
    EXPECT_FALSE(DeleteObject(gone));
    const auto bogus = reinterpret_cast<HRGN>(std::uintptr_t(0xDEADBEEF));
    EXPECT_EQ(SelectClipRgn(c.dc, gone), RGN_ERROR);
    EXPECT_EQ(SelectClipRgn(nullptr, live), RGN_ERROR);
    EXPECT_EQ(SelectClipRgn(reinterpret_cast<HDC>(live), live), RGN_ERROR);
    EXPECT_EQ(CombineRgn(live, gone, live, RGN_OR), RGN_ERROR);
    EXPECT_EQ(CombineRgn(live, live, bogus, RGN_AND), RGN_ERROR);
    EXPECT_EQ(CombineRgn(live, live, live, 99), RGN_ERROR);
    EXPECT_EQ(CombineRgn(reinterpret_cast<HRGN>(c.dc), live, live, RGN_OR), RGN_ERROR);
    EXPECT_FALSE(PtInRegion(bogus, 0, 0));
    EXPECT_FALSE(DeleteObject(c.dc));
    EXPECT_EQ(SaveDC(reinterpret_cast<HDC>(live)), 0);
    EXPECT_FALSE(RestoreDC(nullptr, -1));
    DeleteObject(live);
}
