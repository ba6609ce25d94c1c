#include "audio/devices/AudioOutDevice.h"

#include "platform/audio/WaveOut.h"
#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/Utf8.h"

#include <algorithm>
#include <mutex>

namespace audio {
namespace {

constexpr const char *kCapsFailed = "Can't get device capabilities.";

std::string Upper(std::string text) {
    for (char &c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 32);
    return text;
}

bool IsDefault(const std::string &name) {
    return Upper(name) == "DEFAULT";
}

struct Chooser {
    std::mutex mutex;
    TLPDeviceListForm::ModalRunner runner;
};

Chooser &TheChooser() {
    static Chooser chooser;
    return chooser;
}

} // namespace

PLATFORM_DESCRIBE(TALAudioOutDeviceItem, .Property("DeviceName", &TALAudioOutDeviceItem::DeviceName,
                                                   &TALAudioOutDeviceItem::SetDeviceName)
                                             .StoreEmpty())
PLATFORM_DESCRIBE(TALAudioOutDeviceItems, )
PLATFORM_DESCRIBE(TALAudioOutDevice,
                  .Property("AlternativeDevices", &TALAudioOutDevice::AlternativeDevices,
                            &TALAudioOutDevice::SetAlternativeDevices)
                      .Property("DeviceName", &TALAudioOutDevice::DeviceName,
                                &TALAudioOutDevice::SetDeviceName)
                      .StoreEmpty())

TALAudioOutDeviceItem::TALAudioOutDeviceItem(platform::TCollection *Collection)
    : framework::TLPCollectionItem(Collection) {}

void TALAudioOutDeviceItem::SetDeviceName(const std::string &AValue) {
    FLock->Setter(FDeviceName, AValue);
}

TALAudioOutDeviceItems::TALAudioOutDeviceItems(TALAudioOutDevice *AOwnerProperty)
    : framework::TLPCollection(AOwnerProperty, TALAudioOutDeviceItem::StaticClass()),
      FOwnerProperty(AOwnerProperty) {}

TALAudioOutDeviceItem *TALAudioOutDeviceItems::Add() {
    return static_cast<TALAudioOutDeviceItem *>(framework::TLPCollection::Add());
}

TALAudioOutDeviceItem *TALAudioOutDeviceItems::Items(int AIndex) const {
    return static_cast<TALAudioOutDeviceItem *>(framework::TLPCollection::Items(AIndex));
}

void TALAudioOutDeviceItems::ItemAdded(platform::TCollectionItem *AItem) {
    framework::TLPCollection::ItemAdded(AItem);
    static_cast<TALAudioOutDeviceItem *>(AItem)->SetDeviceName(LeastUsedDeviceName());
}

std::string TALAudioOutDeviceItems::LeastUsedDeviceName() const {
    std::vector<std::string> names;
    FOwnerProperty->GetDeviceList(names);
    std::string best = "Default";
    int least = 22000;
    for (const std::string &name : names) {
        if (name.empty())
            continue;
        int uses = 0;
        for (int i = 0; i < Count(); ++i)
            uses += Items(i)->DeviceName() == name;
        if (uses < least) {
            least = uses;
            best = name;
        }
    }
    return best;
}

TALAudioOutDevice::TALAudioOutDevice(platform::TPersistent *AOwner, const framework::ILPLock &ALock,
                                     TALDeviceWarningEvent AOnWarning)
    : framework::TLPPersistent(AOwner, ALock), FOnWarning(AOnWarning) {
    FAlternativeDevices = new TALAudioOutDeviceItems(this);
    SetDeviceName("Default");
}

TALAudioOutDevice::~TALAudioOutDevice() {
    delete FAlternativeDevices;
}

std::string TALAudioOutDevice::DeviceName() const {
    return FLock->Getter(FDeviceName);
}

void TALAudioOutDevice::SetDeviceName(const std::string &AValue) {
    FLock->Setter(FDeviceName, AValue);
}

void TALAudioOutDevice::SetAlternativeDevices(TALAudioOutDeviceItems *AValue) {
    FAlternativeDevices->Assign(AValue);
}

bool TALAudioOutDevice::QueryDeviceName(uint32_t ADevice, std::string &AName) {
    platform::WAVEOUTCAPSW caps{};
    const platform::MMRESULT result = platform::waveOutGetDevCapsW(ADevice, &caps, sizeof caps);
    if (result != platform::MMSYSERR_NOERROR) {
        if (FOnWarning)
            FOnWarning(kCapsFailed, result);
        return false;
    }
    AName = platform::Utf16ToUtf8(caps.szPname);
    return true;
}

void TALAudioOutDevice::GetDeviceList(std::vector<std::string> &Values) {
    const uint32_t count = platform::waveOutGetNumDevs();
    std::string name;
    for (uint32_t i = 0; i < count && QueryDeviceName(i, name); ++i)
        Values.push_back(name);
}

int32_t TALAudioOutDevice::FindDeviceIndex(const std::string &AName) {
    const uint32_t count = platform::waveOutGetNumDevs();
    std::string name;
    for (uint32_t i = 0; i < count; ++i) {
        if (!QueryDeviceName(i, name))
            return 0;
        if (name == AName)
            return static_cast<int32_t>(i);
    }
    return -1;
}

uint32_t TALAudioOutDevice::GetDeviceID() {
    const std::string name = DeviceName();
    if (IsDefault(name))
        return platform::WAVE_MAPPER;
    int32_t id = FindDeviceIndex(name);
    for (int i = 0; id == -1 && i < FAlternativeDevices->Count(); ++i) {
        const std::string alternative = FAlternativeDevices->Items(i)->DeviceName();
        if (IsDefault(alternative))
            break;
        id = FindDeviceIndex(alternative);
    }
    return static_cast<uint32_t>(id);
}

bool TALAudioOutDevice::ShowDeviceSelctDialog() {
    TLPDeviceListForm::ModalRunner runner;
    {
        std::lock_guard lock(TheChooser().mutex);
        runner = TheChooser().runner;
    }
    TLPDeviceListForm chooser(runner);
    GetDeviceList(chooser.Items);
    if (!chooser.Execute(DeviceName()))
        return false;
    SetDeviceName(chooser.GetSelection());
    return true;
}

void TALAudioOutDevice::SetChooserRunner(TLPDeviceListForm::ModalRunner ARunner) {
    std::lock_guard lock(TheChooser().mutex);
    TheChooser().runner = std::move(ARunner);
}

} // namespace audio
