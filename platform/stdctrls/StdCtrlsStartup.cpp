#include "platform/stdctrls/StdCtrlsStartup.h"

#include "platform/rtl/Class.h"
#include "platform/startup/Startup.h"
#include "platform/stdctrls/BitBtn.h"
#include "platform/stdctrls/Edit.h"
#include "platform/stdctrls/Image.h"
#include "platform/stdctrls/Label.h"
#include "platform/stdctrls/ListBox.h"
#include "platform/stdctrls/Panel.h"

namespace platform {

namespace {

void RegisterStdControls() {
    RegisterClasses({&TEdit::StaticClass(), &TButton::StaticClass(), &TBitBtn::StaticClass(),
                     &TLabel::StaticClass(), &TImage::StaticClass(), &TPanel::StaticClass(),
                     &TListBox::StaticClass()});
}

} // namespace

void AddStdCtrlsStartupSteps() {
    AddStartupStep({StartupRank::Runtime, "standard controls", &RegisterStdControls, nullptr});
}

} // namespace platform
