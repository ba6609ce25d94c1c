#include "tests/platform/controls/ControlFixture.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <cstdlib>

namespace controltest {
namespace {

// Runs only on a real X server (scripts/smoke-xcb starts one under Xvfb): the form's pixels
// must reach the screen. SV_SMOKE_SHOT names a PNG to keep the screenshot in.
class XcbSmoke : public ControlTest {};

TEST_F(XcbSmoke, AFormReachesTheScreenWithItsFlatFills) {
    if (QGuiApplication::platformName() != "xcb")
        GTEST_SKIP() << "needs the xcb platform";
    form->SetCaption("Smoke");
    form->SetColor(clGray);
    TLogControl *box = Add(form, "box", Bounds(20, 20, 80, 60));
    box->Fill = clRed;
    TLogGraphic *label = Add<TLogGraphic>(box, "label", Bounds(10, 10, 30, 20));
    label->Fill = clBlue;
    form->Show();
    ASSERT_TRUE(PumpUntil([&] { return form->Widget()->isVisible() && !g_log.empty(); }));
    Application->ProcessMessagesUntil([] { return false; }, 300); // let the server show it

    const QPoint origin = form->Widget()->mapToGlobal(QPoint(0, 0));
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    if (const char *path = std::getenv("SV_SMOKE_SHOT"))
        screen.save(path);
    const auto at = [&](int x, int y) { return screen.pixelColor(origin + QPoint(x, y)); };
    EXPECT_EQ(QColor(0x80, 0x80, 0x80), at(5, 5));     // the form's clGray
    EXPECT_EQ(QColor(0xFF, 0x00, 0x00), at(90, 70));   // the windowed control
    EXPECT_EQ(QColor(0x00, 0x00, 0xFF), at(35, 35));   // the graphic control inside it
    EXPECT_EQ(QColor(0x80, 0x80, 0x80), at(195, 145)); // the form's far corner
    EXPECT_EQ(QRect(100, 100, 200, 150), form->Widget()->geometry());
}

} // namespace
} // namespace controltest
