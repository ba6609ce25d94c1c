// A pager stored far larger than any screen: showing it costs what shows of it, not its area.

#include "tests/controls/support/ShownForm.h"

#include "platform/rtl/Reader.h"

#include <QImage>
#include <QWidget>
#include <climits>
#include <filesystem>
#include <gtest/gtest.h>
#include <malloc.h>

namespace controlstest {
namespace {

using namespace platform;

// Heap bytes in use, mapped blocks included: a buffer of the stored size would show here.
size_t HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

std::string StoredPager(int64_t width, int64_t height) {
    return R"(object Form1: TForm
  ClientHeight = 240
  ClientWidth = 320
  Color = clGray
  object pgBig: TAdvSmoothTabPager
    Left = 0
    Top = 0
    Width = )" +
           std::to_string(width) + "\n    Height = " + std::to_string(height) + R"(
    ActivePage = pgOne
    TabPosition = tpTopLeft
    object pgOne: TAdvSmoothTabPage
      Caption = 'One'
    end
  end
end
)";
}

class PagerStoredSizeTest : public ShownFormTest {};

TEST_F(PagerStoredSizeTest, AHugeStoredPagerShowsInBoundedMemory) {
    // Far below the 1.6 GB a buffer of 20000 x 20000 pixels takes.
    constexpr size_t kMostGrowth = size_t(64) << 20;
    for (const auto &[width, height] : {std::pair<int64_t, int64_t>{20000, 20000},
                                        std::pair<int64_t, int64_t>{INT_MAX, INT_MAX}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        TForm *window = Create<TForm>(nullptr);
        const size_t before = HeapInUse();
        LoadForm(*window, StoredPager(width, height));
        window->Show();
        Pump();
        const QImage shown = window->Widget()->grab().toImage();
        EXPECT_LT(HeapInUse(), before + kMostGrowth);
        EXPECT_EQ(std::vector<std::string>{}, Shown);
        // The pager, not the grey form behind it, fills the window.
        EXPECT_NE(qRgb(0x80, 0x80, 0x80), shown.pixel(160, 120));
        if (width == 20000) {
            std::filesystem::create_directories("renders");
            shown.save("renders/tabpager_stored_20000.png");
        }
        Free(window);
        Pump();
    }
}

} // namespace
} // namespace controlstest
