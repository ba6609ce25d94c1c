#include "binders/Binders.h"
#include "binders/OptionalLibraries.h"
#include "binders/Slots.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <set>
#include <string>

namespace {

std::map<std::string, SlotRecord> recordsOf(const std::string &binder) {
    std::map<std::string, SlotRecord> records;
    for (const SlotRecord &record : SlotListing())
        if (record.binder == binder)
            records[record.name] = record;
    return records;
}

// The listing of every slot and its source; also the start-up self-check of what is missing.
TEST(SlotTable, ListsEverySlotWithItsSource) {
    const std::vector<SlotRecord> listing = SlotListing();
    std::set<std::string> names;
    std::map<std::string, int> perBinder;
    for (const SlotRecord &record : listing) {
        std::cout << record.binder << ' ' << record.name << ": " << SlotSourceName(record.source)
                  << '\n';
        names.insert(record.name);
        ++perBinder[record.binder];
        if (record.name != "ippsSVD_64f_D2L") {
            EXPECT_NE(record.source, SlotSource::Empty) << record.name;
        }
    }
    EXPECT_EQ(listing.size(), 277u); // 276 of the seven binders and the loader's own name
    EXPECT_EQ(names.size(), 268u);
    const std::map<std::string, int> expected = {
        {"loader", 1}, {"normL2", 1},   {"vector", 176}, {"misc", 9},
        {"resize", 5}, {"integer", 54}, {"ramp", 1},     {"waveAndFilter", 30}};
    EXPECT_EQ(perBinder, expected);
}

TEST(SlotTable, WithoutLibrariesEverySlotHoldsItsOwnRoutine) {
    for (const SlotRecord &record : SlotListing())
        EXPECT_NE(record.source, SlotSource::Library) << record.name;
    EXPECT_EQ(slots::vector::ippsSVD_64f_D2L, nullptr);
    ASSERT_NE(slots::loader::ippGetCpuType, nullptr);
    EXPECT_EQ(slots::loader::ippGetCpuType(), 0);
    double v[2] = {1.0, 2.0};
    EXPECT_EQ(slots::vector::ippsMulC_64f_I(3.0, v, 2), kPrimOk);
    EXPECT_EQ(v[1], 6.0);
}

TEST(SlotTable, TwinNamesShareOneRoutineAndLookupsFollowTheList) {
    EXPECT_EQ(slots::vector::ippsConvert_64f32f, slots::misc::ippsConvert_64f32f);
    EXPECT_EQ(slots::vector::ippiSet_8u_C4R, slots::misc::ippiSet_8u_C4R);
    EXPECT_EQ(slots::vector::ippsConjCcs_64fc_I, slots::waveAndFilter::ippsConjCcs_64fc_I);
    EXPECT_EQ(slots::vector::ippsFFTFree_R_64f, slots::waveAndFilter::ippsFFTFree_R_64f);
    const auto integer = recordsOf("integer");
    EXPECT_EQ(integer.at("ippiScale_16u8u_C1R").lookup, "Signal");
    EXPECT_EQ(integer.at("ippiScale_8u16u_C1R").lookup, "Signal");
    EXPECT_EQ(integer.at("ippsDivC_8u_Sfs").lookup, "Image");
    EXPECT_EQ(recordsOf("vector").at("ippsSVD_64f_D2L").lookup, "Image");
    EXPECT_EQ(recordsOf("misc").at("ippiSet_8u_C4R").lookup, "Image");
}

TEST(OptionalLibraries, ImageLookupFallsBackToTheColourLibrary) {
    platform::HMODULE maths = platform::LoadLibraryW(L"libm.so.6");
    const std::string fake = SV_FAKE_LIBRARY_DIR "/ipps-5.1.dll";
    platform::HMODULE other =
        platform::LoadLibraryW(std::wstring(fake.begin(), fake.end()).c_str());
    ASSERT_TRUE(maths && other);
    IppiModule = maths;
    IppccModule = other;
    EXPECT_NE(GetIppiProcAddress(L"cos"), nullptr);
    EXPECT_NE(GetIppiProcAddress(L"ippsConvert_64f32f"), nullptr); // only the second has it
    EXPECT_EQ(GetIppsProcAddress(L"ippsConvert_64f32f"), nullptr); // no signal library loaded
    IppiModule = nullptr;
    EXPECT_NE(GetIppiProcAddress(L"ippsConvert_64f32f"), nullptr);
    IppccModule = nullptr;
    platform::FreeLibrary(maths);
    platform::FreeLibrary(other);
}

// Runs in a process of its own, with our stand-in signal library on the search path.
TEST(OptionalLibraries, DISABLED_SlotTakesTheLibraryExport) {
    ASSERT_NE(IppsModule, nullptr);
    EXPECT_EQ(IppiModule, nullptr);
    double src = 1.0;
    float dst = 0.0f;
    EXPECT_EQ(slots::vector::ippsConvert_64f32f(&src, &dst, 1), 4242);
    EXPECT_EQ(slots::misc::ippsConvert_64f32f(&src, &dst, 1), 4242);
    std::set<std::string> fromLibrary;
    for (const SlotRecord &record : SlotListing())
        if (record.source == SlotSource::Library)
            fromLibrary.insert(record.binder + "::" + record.name);
    EXPECT_EQ(fromLibrary,
              (std::set<std::string>{"vector::ippsConvert_64f32f", "misc::ippsConvert_64f32f"}));
    double v[1] = {2.0};
    EXPECT_EQ(slots::vector::ippsMulC_64f_I(2.0, v, 1), kPrimOk);
    EXPECT_EQ(v[0], 4.0);

    // Before the library is released, its slots go back to the own routines.
    RestoreOwnRoutines();
    EXPECT_NE(slots::vector::ippsConvert_64f32f(&src, &dst, 1), 4242);
    EXPECT_EQ(slots::vector::ippsConvert_64f32f, slots::misc::ippsConvert_64f32f);
    for (const SlotRecord &record : SlotListing())
        EXPECT_NE(record.source, SlotSource::Library) << record.name;
}

TEST(OptionalLibraries, SeparateProcessBindsTheLibraryExport) {
    const std::string self = std::filesystem::canonical("/proc/self/exe").string();
    const std::string command =
        "LD_LIBRARY_PATH=" SV_FAKE_LIBRARY_DIR " '" + self +
        "' --gtest_also_run_disabled_tests"
        " --gtest_filter=OptionalLibraries.DISABLED_SlotTakesTheLibraryExport"
        " > /dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0);
}

} // namespace
