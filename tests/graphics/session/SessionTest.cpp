#include "graphics/colors/ColorSession.h"
#include "graphics/session/DrawingSession.h"
#include "graphics/wrappers/GPMatrix.h"

#include <gtest/gtest.h>

namespace graphics {
namespace {

Status MatrixStatus() {
    TGPMatrix matrix;
    return matrix.GetLastStatus();
}

TEST(DrawingSessions, BothSessionsRunAndTheColourUnitOpensAndClosesOnce) {
    EXPECT_TRUE(ColorSessionStarted());
    EXPECT_EQ(StartupInput.GdiplusVersion, 1u);
    EXPECT_EQ(uint32_t(StartupInput.SuppressBackgroundThread), 0xFFFFFFFFu);
    EXPECT_EQ(MatrixStatus(), platform::Ok);

    // With the layer's session closed, the colour unit's session alone keeps calls working.
    ShutdownDrawingSession();
    EXPECT_EQ(MatrixStatus(), platform::Ok);
    ShutdownGdiplus();
    ShutdownGdiplus();
    EXPECT_FALSE(ColorSessionStarted());
    EXPECT_EQ(MatrixStatus(), platform::GdiplusNotInitialized);

    // Started twice, it holds one session: one shutdown ends it.
    StartupGdiplus();
    StartupGdiplus();
    EXPECT_EQ(MatrixStatus(), platform::Ok);
    ShutdownGdiplus();
    EXPECT_EQ(MatrixStatus(), platform::GdiplusNotInitialized);

    StartupDrawingSession();
    StartupGdiplus();
    EXPECT_EQ(MatrixStatus(), platform::Ok);
}

} // namespace
} // namespace graphics
