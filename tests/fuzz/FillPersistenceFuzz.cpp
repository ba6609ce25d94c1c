// libFuzzer target for the fill's ini loader and clipboard stream reader: any ini text or
// clipboard block either loads or raises the loader's own errors, never crashes, leaks or
// allocates a size the data only claims. The first byte chooses the reader.
#include "graphics/fill/GDIPFill.h"
#include "graphics/persistence/Saver.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/IniFile.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <unistd.h>

using namespace graphics;

namespace {

void LoadIni(std::string_view text, TGDIPFill &fill) {
    static const std::string path = "/tmp/sv_fill_fuzz_" + std::to_string(::getpid()) + ".ini";
    FILE *file = std::fopen(path.c_str(), "wb");
    if (!file)
        return;
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
    platform::TIniFile ini(path);
    try {
        fill.LoadFromFile(ini, "Fill");
    } catch (const platform::EConvertError &) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size == 0)
        return 0;
    const std::string_view bytes(reinterpret_cast<const char *>(data) + 1, size - 1);
    TGDIPFill *fill = platform::Create<TGDIPFill>();
    if (data[0] % 2 == 0)
        LoadIni(bytes, *fill);
    else
        try {
            ReadSaverStream(*fill, bytes);
        } catch (const platform::EFilerError &) { // a malformed block, or a class it does not know
        }
    platform::Free(fill);
    return 0;
}
