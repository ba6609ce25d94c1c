#include "platform/ui/TickCount.h"

#include <chrono>

namespace platform {
namespace {

std::function<uint32_t()> g_source;

} // namespace

uint32_t GetTickCount() {
    if (g_source)
        return g_source();
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return uint32_t(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

std::function<uint32_t()> SetTickCountSource(std::function<uint32_t()> source) {
    std::swap(g_source, source);
    return source;
}

} // namespace platform
