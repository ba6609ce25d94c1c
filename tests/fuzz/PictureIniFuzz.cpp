// libFuzzer target for the picture and ini readers: BMP and JPEG files, the sized "Data" of
// picture formats and ini text either read or raise, never crash, leak or allocate beyond the
// data. The first byte chooses the reader.
#include "platform/graphics/BmpCodec.h"
#include "platform/graphics/Graphic.h"
#include "platform/graphics/JpegCodec.h"
#include "platform/graphics/SizedData.h"
#include "platform/rtl/IniFile.h"
#include "platform/rtl/MemoryStream.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

using namespace platform;

namespace {

void ReadIni(const std::vector<uint8_t> &bytes) {
    static const std::string path = "/tmp/sv_ini_fuzz_" + std::to_string(::getpid()) + ".ini";
    FILE *file = std::fopen(path.c_str(), "wb");
    if (!file)
        return;
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    TIniFile ini(path);
    ini.ReadString("Fill", "Picture", "");
    ini.ReadInteger("Fill", "Color", 0);
    ini.SectionExists("Fill");
    char16_t buffer[64];
    GetPrivateProfileStringW("Fill", "Picture", "", buffer, 64, path);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size == 0)
        return 0;
    const std::vector<uint8_t> bytes(data + 1, data + size);
    try {
        switch (data[0] % 4) {
        case 0:
            DecodeBmp(bytes);
            break;
        case 1:
            JpegSize(bytes);
            DecodeJpeg(bytes);
            break;
        case 2: {
            TMemoryStream stream;
            stream.WriteBuffer(bytes.data(), int64_t(bytes.size()));
            stream.SetPosition(0);
            ReadSizedData(stream);
            break;
        }
        default:
            ReadIni(bytes);
        }
    } catch (const Exception &) {
    }
    return 0;
}
