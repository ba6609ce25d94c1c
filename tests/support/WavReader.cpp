#include "tests/support/WavReader.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

namespace measure {
namespace {

uint32_t Le32(const uint8_t *p) {
    return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24;
}
uint16_t Le16(const uint8_t *p) {
    return uint16_t(p[0] | p[1] << 8);
}

} // namespace

bool ReadWav(const std::string &path, WavContent &content) {
    std::ifstream file(path, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                     std::istreambuf_iterator<char>());
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) || Le32(bytes.data() + 4) != bytes.size() - 8)
        return false;
    bool haveFormat = false;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const uint8_t *chunk = bytes.data() + at;
        const uint32_t size = Le32(chunk + 4);
        if (at + 8 + size > bytes.size())
            return false;
        if (!std::memcmp(chunk, "fmt ", 4) && size >= 16) {
            content.formatTag = Le16(chunk + 8);
            content.channels = Le16(chunk + 10);
            content.rate = Le32(chunk + 12);
            content.bits = Le16(chunk + 22);
            haveFormat = true;
        } else if (!std::memcmp(chunk, "data", 4)) {
            content.samples.resize(size / 2);
            std::memcpy(content.samples.data(), chunk + 8, content.samples.size() * 2);
        }
        at += 8 + size + (size & 1);
    }
    return haveFormat && content.bits == 16;
}

} // namespace measure
