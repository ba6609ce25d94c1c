// The focus outlines of the drawn controls follow the window's activation.
#include "controls/gauge/AdvSmoothGauge.h"
#include "controls/spinner/AdvSmoothSpinner.h"
#include "controls/trackbar/AdvSmoothTrackBar.h"
#include "tests/controls/spinner/SpinnerFixture.h"
#include "tests/controls/support/FormFixture.h"
#include "tests/support/WindowPicture.h"

#include "platform/controls/Form.h"
#include "platform/rtl/Object.h"

#include <QString>
#include <QWidget>
#include <cstdlib>
#include <functional>
#include <string>

namespace controltest {
namespace {

using namespace platform;

// Saves `picture` as `name` when SV_RENDER_DIR names a folder.
void Keep(const QImage &picture, const std::string &name) {
    if (const char *dir = std::getenv("SV_RENDER_DIR"))
        picture.save(QString::fromUtf8(dir) + "/" + QString::fromStdString(name));
}

class FocusCueTest : public FormTest {};

// Focused, a control draws its dotted outline; once another window is activated it draws what
// it draws without the focus, and the outline comes back with the activation.
TEST_F(FocusCueTest, AnInactiveWindowShowsNoFocusOutline) {
    const struct {
        const char *name;
        std::function<TWinControl *()> make;
        const char *picture; // the name its pictures are kept under, if any
    } cases[] = {
        {"spinner", [&] { return ReadWaveSpinner(form); }, "spinner"},
        {"gauge", [&] { return Create<controls::TAdvSmoothGauge>(form); }, nullptr},
        {"track bar", [&] { return Create<controls::TAdvSmoothTrackBar>(form); }, nullptr},
    };
    TForm *other = Create<TForm>(nullptr);
    other->SetBounds(400, 40, 200, 80);
    other->Show();
    const auto activate = [&](TForm *window) {
        window->Widget()->activateWindow();
        Pump();
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TWinControl *control = c.make();
        control->SetBounds(20, 20, 185, 71);
        control->SetTabStop(true);
        control->SetParent(form);
        activate(form);
        const QImage unfocused = testsupport::WindowPicture(*form, *control);
        control->SetFocus();
        const QImage focused = testsupport::WindowPicture(*form, *control);
        ASSERT_NE(focused, unfocused) << "no outline to hide";

        activate(other);
        EXPECT_TRUE(control->Focused()) << "the form keeps its focused control";
        const QImage inactive = testsupport::WindowPicture(*form, *control);
        EXPECT_EQ(inactive, unfocused);
        activate(form);
        EXPECT_EQ(testsupport::WindowPicture(*form, *control), focused);
        if (c.picture != nullptr) {
            Keep(focused, std::string(c.picture) + "-active-window.png");
            Keep(inactive, std::string(c.picture) + "-inactive-window.png");
        }
        Free(control);
    }
    Free(other);
}

} // namespace
} // namespace controltest
