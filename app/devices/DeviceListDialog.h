#pragma once
// The device chooser's window: a list of device names with OK and Cancel, shown modally over
// the main window, and the runner that lets the output's device object use it.

#include "audio/devices/DeviceListForm.h"
#include "platform/controls/Form.h"
#include "platform/stdctrls/BitBtn.h"
#include "platform/stdctrls/ListBox.h"
#include "platform/stdctrls/Panel.h"

namespace app {

/// The chooser dialog, read from its stored layout; the fields are bound by name.
class TDeviceListDialog : public platform::TForm {
    PLATFORM_CLASS(platform::TForm)
public:
    using TForm::TForm;

    platform::TPanel *Panel1 = nullptr;
    platform::TPanel *Panel2 = nullptr;
    platform::TBitBtn *OKButton = nullptr;
    platform::TBitBtn *CancelButton = nullptr;
    platform::TListBox *ListBox = nullptr;

    /// A double click on an item confirms it as OK does.
    void ListBoxDblClick(platform::TObject *Sender);
};

/// Shows `chooser`'s names in the dialog over the main window and hands back the choice.
void RunDeviceListDialog(audio::TLPDeviceListForm &chooser);

} // namespace app
