#include "graphics/persistence/FillClipboard.h"
#include "graphics/fill/GDIPFill.h"
#include "tests/graphics/persistence/NewFill.h"

#include "platform/rtl/BinaryForm.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/Clipboard.h"

#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace graphics {
namespace {

using test::NewFill;

// Puts raw bytes on the clipboard in the fill's format, as another program could.
void PutOnClipboard(const std::string &bytes) {
    platform::HGLOBAL block = platform::GlobalAlloc(platform::GMEM_MOVEABLE, bytes.size());
    std::memcpy(platform::GlobalLock(block), bytes.data(), bytes.size());
    platform::GlobalUnlock(block);
    platform::Clipboard()->SetAsHandle(CF_GDIPFILL, block);
}

// Copies a fill with Rounding 8 and returns the clipboard block's bytes.
std::string RoundingOnClipboard() {
    auto source = NewFill();
    source->SetRounding(8);
    source->SaveToClipBoard();
    const platform::HGLOBAL block = platform::Clipboard()->GetAsHandle(CF_GDIPFILL);
    const std::string bytes(static_cast<const char *>(platform::GlobalLock(block)),
                            platform::GlobalSize(block));
    platform::GlobalUnlock(block);
    return bytes;
}

TEST(FillClipboard, StartUpRegisteredTheFormatOnce) {
    const platform::UINT registered = CF_GDIPFILL;
    EXPECT_EQ(registered, platform::RegisterClipboardFormatW(u"GDI+ Fill"));
    EXPECT_NE(registered, 0u);
    RegisterFillClipboardFormat(); // a second run keeps the identifier
    EXPECT_EQ(CF_GDIPFILL, registered);
}

TEST(FillClipboard, CarriesChangedSettingsButNotDefaults) {
    auto source = NewFill();
    source->SetColorTo(0x0000FF);
    source->SetRounding(8);
    source->SetGlow(gmRadial);
    source->SaveToClipBoard();

    auto target = NewFill();
    target->SetColor(0x0000FF); // source's Color is the default: not carried
    target->LoadFromClipBoard();
    EXPECT_EQ(target->Color(), 0x0000FF);
    EXPECT_EQ(target->ColorTo(), 0x0000FF);
    EXPECT_EQ(target->Rounding(), 8);
    EXPECT_EQ(target->Glow(), gmRadial);
}

TEST(FillClipboard, HoldsTheBinaryComponentStreamOfASaver) {
    const std::string bytes = RoundingOnClipboard();
    // Signature, root class name, empty component name; then the settings, a small integer in
    // one byte; then the ends of the properties and of the children.
    EXPECT_EQ(bytes.substr(0, 12), std::string("TPF0\x06TSaver\x00", 12));
    EXPECT_NE(bytes.find("\x13SaveObject.Rounding\x02\x08"), std::string::npos);
    EXPECT_EQ(bytes.substr(bytes.size() - 2), std::string("\0\0", 2));
    EXPECT_EQ(platform::ObjectBinaryToText(bytes).substr(0, 14), "object TSaver\n");
}

TEST(FillClipboard, WithoutTheFormatNothingChanges) {
    platform::Clipboard()->Clear();
    auto fill = NewFill();
    fill->LoadFromClipBoard();
    EXPECT_EQ(fill->Color(), clSilver);
}

TEST(FillClipboard, MalformedBlocksRaiseReadErrors) {
    const std::string stream = RoundingOnClipboard();

    const std::string cases[] = {
        stream.substr(0, stream.size() / 2), // cut off within the block
        platform::ObjectTextToBinary("object TSaver\n  SaveObject.Rounding = x\nend\n"),
        platform::ObjectTextToBinary("object TSaver\n  SaveObject.NoSuchSetting = 1\nend\n"),
        "object TSaver\nend\n", // the text form is not the clipboard's
        std::string("\0\xFF\x01", 3),
    };
    for (const std::string &bytes : cases) {
        PutOnClipboard(bytes);
        auto fill = NewFill();
        EXPECT_THROW(fill->LoadFromClipBoard(), platform::EReadError) << bytes;
    }
}

} // namespace
} // namespace graphics
