#include "app/devices/DeviceListDialog.h"

#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/Strings.h"
#include "platform/ui/Application.h"

#include <memory>

namespace app {

PLATFORM_DESCRIBE(TDeviceListDialog,
                  .Field("Panel1", &TDeviceListDialog::Panel1)
                      .Field("Panel2", &TDeviceListDialog::Panel2)
                      .Field("OKButton", &TDeviceListDialog::OKButton)
                      .Field("CancelButton", &TDeviceListDialog::CancelButton)
                      .Field("ListBox", &TDeviceListDialog::ListBox)
                      .Method("ListBoxDblClick", &TDeviceListDialog::ListBoxDblClick))

void TDeviceListDialog::ListBoxDblClick(platform::TObject *) {
    SetModalResult(platform::mrOk);
}

void RunDeviceListDialog(audio::TLPDeviceListForm &chooser) {
    using Result = audio::TLPDeviceListForm::TModalResult;
    // Freed here also when showing fails; the main window owns it only for its placement.
    const std::unique_ptr<TDeviceListDialog, void (*)(platform::TObject *)> dialog(
        platform::Create<TDeviceListDialog>(platform::Application->MainForm()), &platform::Free);
    dialog->SetCaption(chooser.Caption);
    for (const std::string &name : chooser.Items)
        dialog->ListBox->Items()->Add(name);
    dialog->ListBox->SetItemIndex(chooser.ItemIndex);
    const bool confirmed = dialog->ShowModal() == platform::mrOk;
    chooser.ItemIndex = dialog->ListBox->ItemIndex();
    chooser.CloseWith(confirmed ? Result::mrOk : Result::mrCancel);
}

} // namespace app
