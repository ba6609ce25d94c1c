// libFuzzer target for the binary form reader: any input either loads or raises the
// stream-reading error with nothing of it left in the root, never crashes or leaks; what
// converts to text converts back to the same text, and what loads writes out to a binary form
// that reads back and writes out the same.
#include "tests/platform/rtl/Fixtures.h"

#include "platform/rtl/BinaryForm.h"

#include <cstdint>
#include <cstdlib>
#include <string>

using namespace rtltest;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static const bool registered = (RegisterFixtureClasses(), true);
    (void)registered;
    g_events.clear();
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    std::string text;
    try {
        text = ObjectBinaryToText(bytes);
    } catch (const EReadError &) {
        return 0;
    }
    // Text made from a binary form is a text form that converts back to itself: every value,
    // doubles and extended values too, is spelled as the value its text stores.
    if (ObjectBinaryToText(ObjectTextToBinary(text)) != text)
        std::abort();
    TTestForm *form = Create<TTestForm>(nullptr);
    std::string written;
    try {
        LoadFormBinary(*form, bytes);
        written = WriteComponentBinary(*form);
    } catch (const EStreamError &) {
        if (form->ComponentCount() != 0)
            std::abort(); // a failed read left components behind
        Free(form);
        return 0;
    }
    Free(form);
    TTestForm *copy = Create<TTestForm>(nullptr);
    LoadFormBinary(*copy, written); // raises, and so fails the run, when the writer made bad bytes
    if (WriteComponentBinary(*copy) != written)
        std::abort();
    Free(copy);
    return 0;
}
