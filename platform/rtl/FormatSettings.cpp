#include "platform/rtl/FormatSettings.h"

#include <atomic>

namespace platform {
namespace {

// Fixed defaults, never the system locale's: a comma locale must not change what the program
// shows or accepts.
std::atomic<char> decimalSeparator{'.'};
std::atomic<char> thousandSeparator{','};

} // namespace

char DecimalSeparator() {
    return decimalSeparator.load(std::memory_order_relaxed);
}

void SetDecimalSeparator(char separator) {
    decimalSeparator.store(separator, std::memory_order_relaxed);
}

char ThousandSeparator() {
    return thousandSeparator.load(std::memory_order_relaxed);
}

void SetThousandSeparator(char separator) {
    thousandSeparator.store(separator, std::memory_order_relaxed);
}

} // namespace platform
