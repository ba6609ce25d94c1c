// libFuzzer target for the text form reader: any input either loads or raises a stream error,
// never crashes or leaks; what loads writes out to text that reads back and writes out the same.
#include "tests/platform/rtl/Fixtures.h"

#include "platform/rtl/Reader.h"
#include "platform/rtl/Writer.h"

#include <cstdint>
#include <cstdlib>
#include <string>

using namespace rtltest;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static const bool registered = (RegisterFixtureClasses(), true);
    (void)registered;
    // The fixtures log what happens to them; one input's log is of no use to the next.
    g_events.clear();
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    TTestForm *form = Create<TTestForm>(nullptr);
    std::string written;
    try {
        LoadForm(*form, text);
        written = WriteComponentText(*form);
    } catch (const EStreamError &) {
        Free(form);
        return 0;
    }
    Free(form);
    TTestForm *copy = Create<TTestForm>(nullptr);
    LoadForm(*copy, written); // raises, and so fails the run, when the writer made bad text
    if (WriteComponentText(*copy) != written)
        std::abort();
    Free(copy);
    return 0;
}
