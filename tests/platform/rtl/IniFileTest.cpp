#include "platform/rtl/IniFile.h"
#include "platform/rtl/MemoryStream.h"
#include "tests/support/ChildProcess.h"

#include <climits>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

using namespace platform;

namespace {

class IniFiles : public testing::Test {
protected:
    void SetUp() override {
        path_ = (std::filesystem::temp_directory_path() /
                 ("sv_ini_" + std::to_string(::getpid()) + "_" +
                  testing::UnitTest::GetInstance()->current_test_info()->name() + ".ini"))
                    .string();
    }
    void TearDown() override { std::filesystem::remove(path_); }
    void Write(const std::string &text) { std::ofstream(path_, std::ios::binary) << text; }
    std::string Read() const {
        TMemoryStream m;
        m.LoadFromFile(path_);
        return std::string(m.Bytes().begin(), m.Bytes().end());
    }
    std::string path_;
};

} // namespace

TEST_F(IniFiles, ReadsLfAndCrLfAndWritesCrLf) {
    for (const char *eol : {"\n", "\r\n"}) {
        const std::string e = eol;
        Write("\xEF\xBB\xBF; note" + e + "[Fill]" + e + "Color = 255" + e +
              "Name=\" Gr\xC3\xBCn \"" + e + "Hex=$FF" + e + "Neg=-5" + e + "Bad=12a" + e +
              "[Other]" + e + "On=1" + e);
        TIniFile ini(path_);
        EXPECT_EQ(255, ini.ReadInteger("fill", "COLOR", 0));
        EXPECT_EQ(" Gr\xC3\xBCn ", ini.ReadString("Fill", "Name", ""));
        EXPECT_EQ(255, ini.ReadInteger("Fill", "Hex", 0));
        EXPECT_EQ(-5, ini.ReadInteger("Fill", "Neg", 0));
        EXPECT_EQ(9, ini.ReadInteger("Fill", "Bad", 9));
        EXPECT_EQ(9, ini.ReadInteger("Fill", "Missing", 9));
        EXPECT_TRUE(ini.ReadBool("Other", "On", false));
        EXPECT_EQ("dflt", ini.ReadString("Nowhere", "Name", "dflt"));
        EXPECT_TRUE(ini.SectionExists("OTHER"));

        ini.WriteInteger("Fill", "Color", -1);
        ini.WriteString("New", "Key", "v");
        ini.WriteBool("Other", "On", false);
        ini.EraseSection("other");
        EXPECT_EQ("; note\r\n[Fill]\r\nColor=-1\r\nName=\" Gr\xC3\xBCn \"\r\nHex=$FF\r\nNeg=-5\r\n"
                  "Bad=12a\r\n[New]\r\nKey=v\r\n",
                  Read());
        EXPECT_EQ(-1, TIniFile(path_).ReadInteger("Fill", "Color", 0));
    }
}

TEST_F(IniFiles, LongValuesFailedWritesAndTheProfileReader) {
    const std::string megabyte(1 << 20, 'A');
    {
        TIniFile ini(path_);
        ini.WriteString("Fill", "Picture", megabyte);
    }
    TIniFile ini(path_);
    EXPECT_EQ(2047u, ini.ReadString("Fill", "Picture", "").size()); // the class's own limit
    std::vector<char16_t> buffer((1 << 20) + 1);
    EXPECT_EQ(1u << 20, GetPrivateProfileStringW("Fill", "Picture", "", buffer.data(),
                                                 uint32_t(buffer.size()), path_));
    char16_t small[4];
    EXPECT_EQ(3u, GetPrivateProfileStringW("Fill", "Missing",
                                           "d\xC3\xA9"
                                           "fault",
                                           small, 4, path_));
    EXPECT_EQ(std::u16string(u"d\u00e9f"), std::u16string(small));

    TIniFile directory(std::filesystem::temp_directory_path().string());
    EXPECT_THROW(directory.WriteString("A", "B", "C"), EIniFileException);
    TIniFile nowhere(path_ + ".d/none.ini");
    try {
        nowhere.WriteInteger("A", "B", 1);
        ADD_FAILURE();
    } catch (const EIniFileException &e) {
        EXPECT_EQ("Unable to write to " + path_ + ".d/none.ini", e.Message());
    }
    EXPECT_THROW(ini.WriteString("A", "B", "two\nlines"), EIniFileException);
}

TEST_F(IniFiles, AFileItsOwnerMadeReadOnlyIsRefusedAndKept) {
    const std::optional<UserIds> nobody = Nobody();
    if (!nobody)
        GTEST_SKIP() << "cannot change to the user nobody (not run as root)";
    const std::string text = "[A]\r\nB=1\r\n";
    Write(text);
    // The temporary folder lets its users rename over their own files.
    ASSERT_EQ(0, ::chown(path_.c_str(), nobody->uid, nobody->gid));
    ASSERT_EQ(0, ::chmod(path_.c_str(), 0444));
    EXPECT_EQ(1, RunInChild({.asNobody = true}, [&] {
                  try {
                      TIniFile(path_).WriteString("A", "B", "2");
                      return 0;
                  } catch (const EIniFileException &) {
                      return 1;
                  }
              }));
    EXPECT_EQ(text, Read());
}

TEST_F(IniFiles, IntegersReadAsTheLibraryConvertsThem) {
    const std::pair<const char *, int32_t> cases[] = {
        {"42", 42},         {" 7 ", 7},         {"+5", 5},         {"-5", -5},
        {"$1F", 31},        {"0x1F", 31},       {"0X1f", 31},      {"x1F", 31},
        {"-$10", -16},      {"-0x10", -16},     {"$FFFFFFFF", -1}, {"-2147483648", INT32_MIN},
        {"2147483648", 99}, {"$100000000", 99}, {"--5", 99},       {"+-5", 99},
        {"0x", 99},         {"$", 99},          {"12a", 99},       {"1e3", 99},
        {"", 99},           {"- 5", 99},
    };
    std::string text = "[N]\r\n";
    for (size_t i = 0; i < std::size(cases); ++i)
        text += "k" + std::to_string(i) + "=" + cases[i].first + "\r\n";
    Write(text);
    TIniFile ini(path_);
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(cases[i].second, ini.ReadInteger("N", "k" + std::to_string(i), 99))
            << cases[i].first;
}

TEST_F(IniFiles, ASectionWithoutKeysDoesNotExist) {
    Write("[Empty]\r\n; a comment\r\n\r\n[Full]\r\nk=\r\n");
    TIniFile ini(path_);
    EXPECT_FALSE(ini.SectionExists("Empty"));
    EXPECT_TRUE(ini.SectionExists("FULL"));
    EXPECT_FALSE(ini.SectionExists("None"));
}
