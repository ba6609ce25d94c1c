#include "tests/controls/support/FormFixture.h"

#include "platform/rtl/Object.h"
#include "platform/ui/Application.h"

namespace controltest {

using namespace platform;

void FormTest::SetUp() {
    form = Create<TForm>(nullptr);
    form->SetBounds(100, 100, 660, 460);
    form->Show();
    Pump();
}

void FormTest::TearDown() {
    Free(form);
    Pump();
}

void FormTest::Pump() {
    // Twice: handling the first round of messages posts the paints of the second.
    Application->ProcessMessages();
    Application->ProcessMessages();
}

void FormTest::Press(TControl *control, int x, int y) {
    control->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
}

void FormTest::Move(TControl *control, int x, int y) {
    control->Perform(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, y));
}

void FormTest::Release(TControl *control, int x, int y) {
    control->Perform(WM_LBUTTONUP, 0, MAKELPARAM(x, y));
}

void FormTest::Key(TControl *control, WPARAM key, int repeats) {
    for (int i = 0; i < repeats; ++i)
        control->Perform(WM_KEYDOWN, key, 0);
    control->Perform(WM_KEYUP, key, 0);
}

} // namespace controltest
