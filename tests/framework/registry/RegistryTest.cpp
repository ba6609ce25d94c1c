#include "framework/registry/ConverterRegistry.h"
#include "framework/registry/StreamTypeRegistry.h"

#include <gtest/gtest.h>

using namespace framework;
using platform::TGUID;

namespace {

constexpr TGUID kNamed = TGUID::Parse("{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}");
constexpr TGUID kUnnamed = TGUID::Parse("{11111111-2222-3333-4444-555555555555}");
constexpr TGUID kUnknown = TGUID::Parse("{abcdef01-2345-6789-abcd-ef0123456789}");

TOWNotifyResult SendA(TOWPin *, IOWStream *, const TGUID *, const OperationRef &, TOWNotifyState) {
    return nrDataChanged;
}

TOWFormatConverter *MakeA() {
    return nullptr;
}
TOWFormatConverter *MakeB() {
    return nullptr;
}

} // namespace

TEST(StreamTypeRegistry, DisplayNames) {
    RegisterStreamTypeName(kNamed, "First");
    RegisterStreamTypeName(kNamed, "Second");
    RegisterStreamTypeSendFunction(kUnnamed, &SendA);
    EXPECT_EQ(StreamTypeDisplayName(TGUID{}), "NIL ID");
    EXPECT_EQ(StreamTypeDisplayName(kNamed), "Second");
    EXPECT_EQ(StreamTypeDisplayName(kUnnamed), "") << "a row without a name shows empty";
    EXPECT_EQ(StreamTypeDisplayName(kUnknown), "{ABCDEF01-2345-6789-ABCD-EF0123456789}");
    EXPECT_EQ(FindOrAddStreamTypeEntry(kNamed), FindOrAddStreamTypeEntry(kNamed));
    TOWStreamTypeEntry entry;
    ASSERT_TRUE(FindStreamTypeEntry(kUnnamed, entry));
    EXPECT_EQ(entry.SendFunction, &SendA);
    EXPECT_FALSE(FindStreamTypeEntry(kUnknown, entry));
}

TEST(ConverterRegistry, PairsAreOrderedAndReplaced) {
    const int before = TypeConverterCount();
    RegisterTypeConverter(kNamed, kUnnamed, &MakeA);
    RegisterTypeConverter(kNamed, kUnnamed, &MakeB);
    EXPECT_EQ(TypeConverterCount(), before + 1);
    EXPECT_EQ(GetTypeConverterClass(kNamed, kUnnamed), &MakeB);
    EXPECT_EQ(GetTypeConverterClass(kUnnamed, kNamed), nullptr);
    RegisterTypeConverter(kUnnamed, kNamed, &MakeA);
    EXPECT_EQ(TypeConverterCount(), before + 2);
    EXPECT_EQ(FindTypeConverterEntry(kUnknown, kNamed), -1);
}
