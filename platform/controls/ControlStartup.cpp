#include "platform/controls/ControlStartup.h"

#include "platform/controls/ControlTypes.h"
#include "platform/rtl/IntegerConsts.h"
#include "platform/startup/Startup.h"

namespace platform {
namespace {

// The names stored layouts write for the standard cursors.
void RegisterCursorIdents() {
    RegisterIntegerConsts("TCursor", {
                                         {"crDefault", crDefault},     {"crNone", crNone},
                                         {"crArrow", crArrow},         {"crCross", crCross},
                                         {"crIBeam", crIBeam},         {"crSizeNESW", crSizeNESW},
                                         {"crSizeNS", crSizeNS},       {"crSizeNWSE", crSizeNWSE},
                                         {"crSizeWE", crSizeWE},       {"crUpArrow", crUpArrow},
                                         {"crHourGlass", crHourGlass}, {"crDrag", crDrag},
                                         {"crNoDrop", crNoDrop},       {"crHSplit", crHSplit},
                                         {"crVSplit", crVSplit},       {"crMultiDrag", crMultiDrag},
                                         {"crSQLWait", crSQLWait},     {"crNo", crNo},
                                         {"crAppStart", crAppStart},   {"crHelp", crHelp},
                                         {"crHandPoint", crHandPoint}, {"crSizeAll", crSizeAll},
                                         {"crSize", crSizeAll},
                                     });
}

} // namespace

void AddControlStartupSteps() {
    AddStartupStep({StartupRank::Runtime, "cursor names", &RegisterCursorIdents, nullptr});
}

} // namespace platform
