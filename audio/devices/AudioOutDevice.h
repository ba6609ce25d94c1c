#pragma once

// The output device chosen by name, its alternative names and the device list.

#include "audio/devices/DeviceListForm.h"
#include "framework/components/LPCollection.h"
#include "framework/components/LPPersistent.h"
#include "platform/rtl/Method.h"

#include <cstdint>
#include <string>
#include <vector>

namespace audio {

class TALAudioOutDevice;

/// Hands a device warning (its text and the platform's code) to whoever owns the device.
using TALDeviceWarningEvent = platform::Method<void(const std::string &Text, uint32_t Code)>;

/// One alternative device name.
class TALAudioOutDeviceItem : public framework::TLPCollectionItem {
    PLATFORM_CLASS(framework::TLPCollectionItem)
public:
    explicit TALAudioOutDeviceItem(platform::TCollection *Collection);

    const std::string &DeviceName() const { return FDeviceName; }
    void SetDeviceName(const std::string &AValue);
    std::string GetDisplayName() const override { return FDeviceName; }

protected:
    std::string FDeviceName;
};

/// The alternative device names, tried in order when the device name is not found.
class TALAudioOutDeviceItems : public framework::TLPCollection {
    PLATFORM_CLASS(framework::TLPCollection)
public:
    explicit TALAudioOutDeviceItems(TALAudioOutDevice *AOwnerProperty);

    /// A new item, named after the device the fewest alternatives name.
    TALAudioOutDeviceItem *Add();
    /// The item at AIndex.
    TALAudioOutDeviceItem *Items(int AIndex) const;
    /// The device object the list belongs to.
    TALAudioOutDevice *GetOwnerProperty() const { return FOwnerProperty; }

protected:
    void ItemAdded(platform::TCollectionItem *AItem) override;
    /// The first device name used by the fewest alternatives; "Default" without devices.
    std::string LeastUsedDeviceName() const;

    TALAudioOutDevice *FOwnerProperty;
};

/// The output device by name: turns the name (or an alternative) into a device number,
/// lists the devices and lets the user pick one in the device chooser.
class TALAudioOutDevice : public framework::TLPPersistent {
    PLATFORM_CLASS(framework::TLPPersistent)
public:
    /// On its owner's lock; warnings go to AOnWarning.
    TALAudioOutDevice(platform::TPersistent *AOwner, const framework::ILPLock &ALock,
                      TALDeviceWarningEvent AOnWarning);
    ~TALAudioOutDevice() override;

    /// The device's product name, or "Default" for the system's default output.
    std::string DeviceName() const;
    void SetDeviceName(const std::string &AValue);
    /// The alternatives.
    TALAudioOutDeviceItems *AlternativeDevices() const { return FAlternativeDevices; }
    void SetAlternativeDevices(TALAudioOutDeviceItems *AValue);

    /// Appends every device's product name in device-number order; a failing query is
    /// reported as a warning and ends the list.
    void GetDeviceList(std::vector<std::string> &Values);
    /// The device number to open; 0xFFFFFFFF is the default output.
    uint32_t GetDeviceID();
    /// Shows the device chooser; true when the user confirmed a choice, which becomes DeviceName.
    bool ShowDeviceSelctDialog();

    /// The dialog the chooser runs in; the windowing layer installs it (none: nothing shown).
    static void SetChooserRunner(TLPDeviceListForm::ModalRunner ARunner);

protected:
    /// The number of the device with exactly that product name; -1 when none (or no devices),
    /// 0 after a failing query.
    int32_t FindDeviceIndex(const std::string &AName);
    /// The product name of a device; false, after a warning, when the query fails.
    bool QueryDeviceName(uint32_t ADevice, std::string &AName);

    TALAudioOutDeviceItems *FAlternativeDevices;
    std::string FDeviceName;
    TALDeviceWarningEvent FOnWarning;
};

} // namespace audio
