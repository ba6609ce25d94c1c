#pragma once

// Test components with published properties, sub-objects and collections.

#include "framework/components/LPCollection.h"
#include "framework/components/LPComponent.h"
#include "framework/components/LPPersistent.h"

#include <string>

namespace framework_test {

/// A persistent sub-object with two published values.
class TTestFormat : public framework::TLPPersistentNotify {
    PLATFORM_CLASS(framework::TLPPersistentNotify)
public:
    using TLPPersistentNotify::TLPPersistentNotify;
    int32_t Rate() const { return FRate; }
    void SetRate(int32_t v) { FLock->Setter(FRate, v); }
    double Gain() const { return FGain; }
    void SetGain(double v) { FLock->Setter(FGain, v); }

    int32_t FRate = 44100;
    double FGain = 1.0;
};

/// A framework component with published values of several kinds, a sub-object and a
/// component reference; counts its start-ups and change notifies.
class TTestComponent : public framework::TLPComponent {
    PLATFORM_CLASS(framework::TLPComponent)
public:
    explicit TTestComponent(platform::TComponent *AOwner);
    ~TTestComponent() override;
    void StartUp() override { ++startUps; }
    void PropertyChanged() override { ++changes; }

    double Frequency() const { return FFrequency; }
    void SetFrequency(double v) { FLock->Setter(FFrequency, v); }
    float Level() const { return FLevel; }
    void SetLevel(float v) { FLock->SetterMinMax(FLevel, v, 0.0f, 100.0f); }
    std::string Title() const { return FTitle; }
    void SetTitle(std::string v) { FLock->Setter(FTitle, v); }
    double Started() const { return FStarted; }
    void SetStarted(double v) { FLock->Setter(FStarted, v); }
    TTestFormat *Format() const { return FFormat; }
    platform::TComponent *Partner() const { return FPartner; }
    void SetPartner(platform::TComponent *v) { FPartner = v; }
    /// Makes a child component in code (so a form read can make one while it loads).
    int32_t Spawn() const { return 0; }
    void SetSpawn(int32_t);

    int startUps = 0;
    int changes = 0;
    double FFrequency = 528.0;
    float FLevel = 50.0f;
    std::string FTitle;
    double FStarted = 0.0; // a date-time
    TTestFormat *FFormat;
    platform::TComponent *FPartner = nullptr;
    TTestComponent *FSpawned = nullptr;
};

/// An item of a framework collection.
class TTestItem : public framework::TLPCollectionItem {
    PLATFORM_CLASS(framework::TLPCollectionItem)
public:
    using TLPCollectionItem::TLPCollectionItem;
    std::string FDevice;
};

/// A framework collection with one published value of its own.
class TTestCollection : public framework::TLPCollection {
    PLATFORM_CLASS(framework::TLPCollection)
public:
    explicit TTestCollection(platform::TPersistent *AOwner)
        : TLPCollection(AOwner, TTestItem::StaticClass()) {}
    int32_t FLimit = 0;
};

} // namespace framework_test
