#include "tests/framework/components/ComponentFixtures.h"

#include "platform/rtl/ClassBuilder.h"

namespace framework_test {

PLATFORM_DESCRIBE(TTestFormat, .Property("Rate", &TTestFormat::Rate, &TTestFormat::SetRate)
                                   .Property("Gain", &TTestFormat::Gain, &TTestFormat::SetGain))

PLATFORM_DESCRIBE(TTestComponent,
                  .Property("Frequency", &TTestComponent::Frequency, &TTestComponent::SetFrequency)
                      .Property("Level", &TTestComponent::Level, &TTestComponent::SetLevel)
                      .Property("Title", &TTestComponent::Title, &TTestComponent::SetTitle)
                      .Property("Started", &TTestComponent::Started, &TTestComponent::SetStarted)
                      .TypeName("TDateTime")
                      .Property("Format", &TTestComponent::Format)
                      .Property("Partner", &TTestComponent::Partner, &TTestComponent::SetPartner)
                      .Property("Spawn", &TTestComponent::Spawn, &TTestComponent::SetSpawn)
                      .Default(0))

PLATFORM_DESCRIBE(TTestItem, .Property("Device", &TTestItem::FDevice, &TTestItem::FDevice))

PLATFORM_DESCRIBE(TTestCollection,
                  .Property("Limit", &TTestCollection::FLimit, &TTestCollection::FLimit))

TTestComponent::TTestComponent(platform::TComponent *AOwner)
    : TLPComponent(AOwner), FFormat(platform::Create<TTestFormat>(this, FLock)) {}

TTestComponent::~TTestComponent() {
    platform::Free(FFormat);
}

} // namespace framework_test

namespace framework_test {

void TTestComponent::SetSpawn(int32_t) {
    FSpawned = platform::Create<TTestComponent>(this);
}

} // namespace framework_test
