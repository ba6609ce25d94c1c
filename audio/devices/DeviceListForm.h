#pragma once

// The device chooser dialog, run by whatever the windowing layer installs.

#include <functional>
#include <string>
#include <vector>

namespace audio {

/// The device chooser: a list of device names, one of which the user picks in a modal dialog.
/// The dialog itself is a runner supplied by the windowing layer; it shows the form, lets the
/// user move `ItemIndex`, and closes it through `CloseWith`.
class TLPDeviceListForm {
public:
    /// How the dialog closed.
    enum class TModalResult { mrNone, mrOk, mrCancel };
    /// Shows the form modally and returns once it has been closed.
    using ModalRunner = std::function<void(TLPDeviceListForm &)>;

    /// A list holding "None" and "Default".
    explicit TLPDeviceListForm(ModalRunner ARunner);
    /// A list holding "None" only when UseNone and "Default" only when UseDefault.
    TLPDeviceListForm(ModalRunner ARunner, bool UseNone, bool UseDefault);

    /// Selects the first item, then the first one equal to DeviceName ignoring ASCII case, and
    /// shows the dialog; true when it closed with OK.
    bool Execute(const std::string &DeviceName);
    /// Sets the caption, then as above.
    bool Execute(const std::string &ACaption, const std::string &DeviceName);
    /// The selected item's text; "" when nothing is selected (an empty list).
    std::string GetSelection() const;
    /// A double click on the list closes the dialog as OK does.
    void ListBoxDblClick();
    /// Ends the modal run with the given result.
    void CloseWith(TModalResult AResult) { ModalResult = AResult; }

    /// The names listed; the owner adds the device names after creation.
    std::vector<std::string> Items;
    /// The selected item, -1 for none.
    int ItemIndex = -1;
    /// The dialog's caption.
    std::string Caption = "Devices";
    /// How the last run closed.
    TModalResult ModalResult = TModalResult::mrNone;

private:
    ModalRunner FRunner;
};

} // namespace audio
