// Controls made in the designer take its defaults from their constructors on.
#include "controls/label/AdvSmoothLabel.h"
#include "controls/label/AdvSmoothLabelCaption.h"
#include "controls/trackbar/AdvSmoothTrackBar.h"
#include "tests/support/Owned.h"

#include "platform/controls/Form.h"

#include <gtest/gtest.h>

namespace controltest {
namespace {

using namespace platform;

TEST(DesignTime, ControlsMadeInTheDesignerTakeItsDefaults) {
    Owned<TForm> form = MakeOwned<TForm>(nullptr);
    form->SetDesigning(true);
    auto *bar = Create<controls::TAdvSmoothTrackBar>(form.get());
    EXPECT_EQ(TColor(0xFFD2AF), bar->Fill()->ColorTo()) << "the designer's style";
    auto *label = Create<controls::TAdvSmoothLabel>(form.get());
    EXPECT_EQ("AdvSmoothLabel", label->Caption()->Text()) << "the preview text";
    form->SetDesigning(false);
    auto *plain = Create<controls::TAdvSmoothLabel>(form.get());
    EXPECT_EQ("", plain->Caption()->Text());
}

} // namespace
} // namespace controltest
