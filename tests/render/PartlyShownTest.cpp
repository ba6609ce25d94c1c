// A control partly outside its window paints the pixels that show as its reference has them.
#include "tests/render/ReferenceCheck.h"
#include "tests/render/Stage.h"

#include "tests/controls/spinner/WaveSpinnerLayout.h"

#include "controls/spinner/AdvSmoothSpinner.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace render {
namespace {

TEST(PartlyShown, TheSpinnerClipsItsColumnsWhereTheFullPictureHasThem) {
    // The spinner clips its columns by a region; its back buffer then holds only what shows.
    ASSERT_TRUE(PinnedFacesInstalled());
    Stage stage(std::string("object Stage: TForm\n  ClientWidth = 320\n"
                            "  ClientHeight = 280\n  Color = clBlack\n") +
                controltest::kWaveSpinnerLayout + "end\n");
    auto &spinner = stage.Get<controls::TAdvSmoothSpinner>("spWave");
    constexpr int left = -60, top = -25;
    spinner.SetBounds(left, top, spinner.Width(), spinner.Height());
    const QImage window = stage.Picture();
    std::filesystem::create_directories("renders");
    window.save("renders/spinner_partly_shown.png");
    // The reference with the shown part put in from the window: a shifted column differs.
    QImage composed = ReferencePicture("spinner_main");
    ASSERT_FALSE(composed.isNull());
    for (int y = -top; y < composed.height(); ++y)
        for (int x = -left; x < composed.width(); ++x)
            composed.setPixel(x, y, window.pixel(x + left, y + top));
    EXPECT_TRUE(MatchesReference("spinner_main", composed));
}

} // namespace
} // namespace render
