// Image files for the picture tests, written into a directory of their own.
#pragma once

#include "graphics/picture/ImageEncoders.h"
#include "graphics/surface/WideText.h"
#include "graphics/wrappers/GPImage.h"
#include "tests/graphics/support/Surface.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace graphics::test {

/// A directory of fixture images, removed with the object.
class PictureFiles {
public:
    PictureFiles()
        : dir_(std::filesystem::temp_directory_path() /
               ("sv_pictures_" + std::to_string(getpid()))) {
        std::filesystem::create_directories(dir_);
    }
    ~PictureFiles() { std::filesystem::remove_all(dir_); }

    /// A w x h image in one colour, encoded as the type says.
    std::string Encoded(const std::string &name, TImageType type, int32_t w, int32_t h,
                        ARGB color) {
        Surface surface(w, h, color);
        const std::string path = Path(name);
        const TEncoderQualityParameters quality = GetEncoderQualityParameters(90);
        surface.Bitmap.Save(WideText(path), GetCLSID(type),
                            type == itJPEG ? quality.Parameters() : nullptr);
        return path;
    }

    /// A file of exactly these bytes.
    std::string Bytes(const std::string &name, const std::vector<uint8_t> &bytes) {
        const std::string path = Path(name);
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char *>(bytes.data()), std::streamsize(bytes.size()));
        return path;
    }

    std::string Path(const std::string &name) const { return (dir_ / name).string(); }

private:
    std::filesystem::path dir_;
};

/// A 3 x 2 24-bit bitmap: top row magenta, green, magenta; bottom row magenta, blue, green.
inline const std::vector<uint8_t> SmallBmp = {
    0x42, 0x4D, 0x4E, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x36, 0x00, 0x00, 0x00, 0x28, 0x00,
    0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x00, 0x18, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x18, 0x00, 0x00, 0x00, 0x13, 0x0B, 0x00, 0x00, 0x13, 0x0B, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x00,
    0x00, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0x00, 0x00};

} // namespace graphics::test
