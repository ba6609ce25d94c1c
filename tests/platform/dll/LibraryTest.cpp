#include "platform/dll/Library.h"

#include <cmath>
#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using platform::FreeLibrary;
using platform::GetProcAddress;
using platform::LoadLibraryW;

// A real shared library to copy under other names: the one that holds cos.
fs::path mathsLibrary() {
    Dl_info info{};
    double (*cosine)(double) = std::cos;
    EXPECT_NE(dladdr(reinterpret_cast<void *>(cosine), &info), 0);
    return info.dli_fname;
}

TEST(Library, LoadsFromTheDefaultPathAndLooksUpNames) {
    platform::HMODULE module = LoadLibraryW(L"libm.so.6");
    ASSERT_NE(module, nullptr);
    auto cosine = reinterpret_cast<double (*)(double)>(GetProcAddress(module, "cos"));
    ASSERT_NE(cosine, nullptr);
    EXPECT_EQ(cosine(0.0), 1.0);
    EXPECT_EQ(GetProcAddress(module, "no_such_routine_here"), nullptr);
    EXPECT_NE(FreeLibrary(module), 0);
}

TEST(Library, MissingLibrariesAndBadArgumentsGiveNull) {
    EXPECT_EQ(LoadLibraryW(L"ipps-no-such-library.dll"), nullptr);
    EXPECT_EQ(LoadLibraryW(L""), nullptr);
    EXPECT_EQ(LoadLibraryW(nullptr), nullptr);
    EXPECT_EQ(GetProcAddress(nullptr, "cos"), nullptr);
    EXPECT_EQ(FreeLibrary(nullptr), 0);
}

TEST(Library, SearchesTheProgramDirectoryButNeverTheCurrentOne) {
    const fs::path source = mathsLibrary();
    const fs::path own = fs::canonical("/proc/self/exe").parent_path() / "sv-own-dir-test.dll";
    fs::copy_file(source, own, fs::copy_options::overwrite_existing);
    platform::HMODULE fromOwn = LoadLibraryW(L"sv-own-dir-test.dll");
    fs::remove(own);
    ASSERT_NE(fromOwn, nullptr);
    EXPECT_NE(GetProcAddress(fromOwn, "cos"), nullptr);
    FreeLibrary(fromOwn);

    const fs::path previous = fs::current_path();
    const fs::path scratch =
        fs::temp_directory_path() / ("sv-cwd-test-" + std::to_string(getpid()));
    fs::create_directories(scratch);
    fs::copy_file(source, scratch / "sv-cwd-test.dll", fs::copy_options::overwrite_existing);
    fs::current_path(scratch);
    platform::HMODULE fromCurrent = LoadLibraryW(L"sv-cwd-test.dll");
    platform::HMODULE relative = LoadLibraryW(L"./sv-cwd-test.dll");
    fs::current_path(previous);
    fs::remove_all(scratch);
    EXPECT_EQ(fromCurrent, nullptr);
    EXPECT_EQ(relative, nullptr);
}

// An empty loader-path entry (from "LD_LIBRARY_PATH=$LD_LIBRARY_PATH:/x" with the variable
// unset) is read by the loader as the current directory; the loader reads the variable only at
// start, so each case runs in a fresh process.
TEST(LibraryDeathTest, AnEmptyOrRelativeLoaderPathEntryNeverReachesTheCurrentDirectory) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const char *given = std::getenv("SV_TEST_CWD_DIRECTORY");
    const fs::path scratch =
        given ? fs::path(given)
              : fs::temp_directory_path() / ("sv-cwd-path-test-" + std::to_string(getpid()));
    fs::create_directories(scratch);
    fs::copy_file(mathsLibrary(), scratch / "sv-cwd-path-test.dll",
                  fs::copy_options::overwrite_existing);
    setenv("SV_TEST_CWD_DIRECTORY", scratch.c_str(), 1);
    const fs::path previous = fs::current_path();
    const char *saved = std::getenv("LD_LIBRARY_PATH");
    const std::string savedPath = saved ? saved : "";
    struct Case {
        std::string loaderPath;
        int exitCode; // 1: loaded
    };
    const Case cases[] = {
        {":/opt/sv-none", 0},
        {"/opt/sv-none::/usr/lib", 0},
        {"sv-none:.", 0},
        {":" + scratch.string(), 1}, // an absolute entry is searched
    };
    fs::current_path(scratch);
    for (const Case &c : cases) {
        setenv("LD_LIBRARY_PATH", c.loaderPath.c_str(), 1);
        EXPECT_EXIT(std::exit(LoadLibraryW(L"sv-cwd-path-test.dll") ? 1 : 0),
                    testing::ExitedWithCode(c.exitCode), "")
            << c.loaderPath;
    }
    fs::current_path(previous);
    if (saved)
        setenv("LD_LIBRARY_PATH", savedPath.c_str(), 1);
    else
        unsetenv("LD_LIBRARY_PATH");
    unsetenv("SV_TEST_CWD_DIRECTORY");
    fs::remove_all(scratch);
}

TEST(Library, AbsolutePathsAndNonAsciiNamesAreTakenAsGiven) {
    const fs::path scratch =
        fs::temp_directory_path() / ("sv-abs-test-" + std::to_string(getpid()));
    fs::create_directories(scratch);
    fs::copy_file(mathsLibrary(), scratch / fs::path(u8"bibliothèque-ü.dll"));
    const std::string directory = scratch.string();
    const std::wstring wide =
        std::wstring(directory.begin(), directory.end()) + L"/bibliothèque-ü.dll";
    platform::HMODULE module = LoadLibraryW(wide.c_str());
    fs::remove_all(scratch);
    ASSERT_NE(module, nullptr);
    EXPECT_NE(GetProcAddress(module, "sin"), nullptr);
    FreeLibrary(module);
}

} // namespace
