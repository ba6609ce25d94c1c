#include "audio/devices/DeviceListForm.h"

#include <algorithm>

namespace audio {
namespace {

bool SameIgnoringCase(const std::string &a, const std::string &b) {
    const auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [&](char x, char y) { return lower(x) == lower(y); });
}

} // namespace

TLPDeviceListForm::TLPDeviceListForm(ModalRunner ARunner)
    : TLPDeviceListForm(std::move(ARunner), true, true) {}

TLPDeviceListForm::TLPDeviceListForm(ModalRunner ARunner, bool UseNone, bool UseDefault)
    : FRunner(std::move(ARunner)) {
    if (UseNone)
        Items.push_back("None");
    if (UseDefault)
        Items.push_back("Default");
}

bool TLPDeviceListForm::Execute(const std::string &DeviceName) {
    ItemIndex = Items.empty() ? -1 : 0;
    const auto match = std::find_if(Items.begin(), Items.end(), [&](const std::string &item) {
        return SameIgnoringCase(item, DeviceName);
    });
    if (match != Items.end())
        ItemIndex = static_cast<int>(match - Items.begin());
    ModalResult = TModalResult::mrNone;
    if (FRunner)
        FRunner(*this);
    return ModalResult == TModalResult::mrOk;
}

bool TLPDeviceListForm::Execute(const std::string &ACaption, const std::string &DeviceName) {
    Caption = ACaption;
    return Execute(DeviceName);
}

std::string TLPDeviceListForm::GetSelection() const {
    if (ItemIndex < 0 || ItemIndex >= static_cast<int>(Items.size()))
        return "";
    return Items[static_cast<size_t>(ItemIndex)];
}

void TLPDeviceListForm::ListBoxDblClick() {
    CloseWith(TModalResult::mrOk);
}

} // namespace audio
