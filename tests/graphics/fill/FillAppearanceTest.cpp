#include "graphics/fill/GDIPFill.h"
#include "graphics/picture/AdvGDIPPicture.h"
#include "tests/graphics/support/ChangeCount.h"
#include "tests/support/Owned.h"

#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/MemoryStream.h"
#include "platform/rtl/Reader.h"
#include "platform/rtl/Writer.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace graphics {
namespace {

// Counts the change notifications of one fill.
// Counts the change notices of one fill.
struct ChangeCounter : test::ChangeCount {
    explicit ChangeCounter(TGDIPFill &fill) { fill.OnChange = Bind(); }
};

using FillPtr = Owned<TGDIPFill>;
FillPtr NewFill() {
    return MakeOwned<TGDIPFill>();
}

TEST(FillAppearance, EachWriterRaisesOnceForANewValueAndNeverForTheSameValue) {
    using Writer = std::function<void(TGDIPFill &)>;
    const Writer writers[] = {
        [](TGDIPFill &f) { f.SetColor(0x123456); },
        [](TGDIPFill &f) { f.SetColorTo(clNone); },
        [](TGDIPFill &f) { f.SetColorMirror(clWhite); },
        [](TGDIPFill &f) { f.SetColorMirrorTo(clBlack); },
        [](TGDIPFill &f) { f.SetGradientType(gtHatch); },
        [](TGDIPFill &f) { f.SetGradientMirrorType(gtRadial); },
        [](TGDIPFill &f) { f.SetHatchStyle(5); },
        [](TGDIPFill &f) { f.SetHatchStyleMirror(7); },
        [](TGDIPFill &f) { f.SetBackGroundPictureMode(pmInsideFill); },
        [](TGDIPFill &f) { f.SetBackGroundPicturePosition(ppTiled); },
        [](TGDIPFill &f) { f.SetBackGroundPictureLeft(-3); },
        [](TGDIPFill &f) { f.SetBackGroundPictureTop(4); },
        [](TGDIPFill &f) { f.SetPicturePosition(ppCustom); },
        [](TGDIPFill &f) { f.SetPictureLeft(10); },
        [](TGDIPFill &f) { f.SetPictureTop(11); },
        [](TGDIPFill &f) { f.SetPictureSize(psCustom); },
        [](TGDIPFill &f) { f.SetPictureWidth(-1); },
        [](TGDIPFill &f) { f.SetPictureHeight(0); },
        [](TGDIPFill &f) { f.SetOpacity(1); },
        [](TGDIPFill &f) { f.SetOpacityTo(2); },
        [](TGDIPFill &f) { f.SetOpacityMirror(3); },
        [](TGDIPFill &f) { f.SetOpacityMirrorTo(4); },
        [](TGDIPFill &f) { f.SetBorderColor(clBlack); },
        [](TGDIPFill &f) { f.SetBorderOpacity(5); },
        [](TGDIPFill &f) { f.SetBorderWidth(0); },
        [](TGDIPFill &f) { f.SetRounding(8); },
        [](TGDIPFill &f) { f.SetRoundingType(rtLeft); },
        [](TGDIPFill &f) { f.SetShadowColor(clNone); },
        [](TGDIPFill &f) { f.SetShadowOffset(-5); },
        [](TGDIPFill &f) { f.SetAngle(45); },
        [](TGDIPFill &f) { f.SetGlow(gmRadialGradient); },
        [](TGDIPFill &f) { f.SetGlowGradientColor(clGray); },
        [](TGDIPFill &f) { f.SetGlowRadialColor(clSilver); },
        [](TGDIPFill &f) { f.SetFocus(true); },
        [](TGDIPFill &f) { f.SetFocusColor(clWhite); },
    };
    for (std::size_t i = 0; i < std::size(writers); ++i) {
        FillPtr fill = NewFill();
        ChangeCounter counter(*fill);
        writers[i](*fill);
        writers[i](*fill);
        EXPECT_EQ(counter.Count, 1) << "writer " << i;
    }
}

TEST(FillAppearance, UpdatesHoldEventsBackAndEndUpdateRaisesNothing) {
    FillPtr fill = NewFill();
    ChangeCounter counter(*fill);
    fill->EndUpdate();
    EXPECT_EQ(fill->UpdateCount(), 0);
    fill->BeginUpdate();
    fill->BeginUpdate();
    fill->SetColor(clWhite);
    fill->EndUpdate();
    fill->SetColorTo(clWhite);
    fill->EndUpdate();
    EXPECT_EQ(counter.Count, 0);
    EXPECT_EQ(fill->Color(), clWhite);
    fill->SetColor(clBlack);
    EXPECT_EQ(counter.Count, 1);
}

TEST(FillAppearance, AssignCopiesSettingsKeepsFocusAndRaisesThreeTimes) {
    FillPtr source = NewFill();
    source->SetColor(0x010203);
    source->SetGradientMirrorType(gtAngle);
    source->SetHatchStyleMirror(9);
    source->SetPictureHeight(77);
    source->SetOpacityMirrorTo(12);
    source->SetBorderOpacity(13);
    source->SetBackGroundPictureMode(pmInsideFill);
    source->SetGlow(gmRadial);
    source->SetGlowRadialColor(0x0A0B0C);
    source->SetFocus(true);
    source->SetFocusColor(0x445566);

    FillPtr target = NewFill();
    ChangeCounter counter(*target);
    target->Assign(source.get());
    EXPECT_EQ(counter.Count, 3);
    EXPECT_EQ(target->Color(), 0x010203);
    EXPECT_EQ(target->GradientMirrorType(), gtAngle);
    EXPECT_EQ(target->HatchStyleMirror(), 9);
    EXPECT_EQ(target->PictureHeight(), 77);
    EXPECT_EQ(target->OpacityMirrorTo(), 12);
    EXPECT_EQ(target->BorderOpacity(), 13);
    EXPECT_EQ(target->BackGroundPictureMode(), pmInsideFill);
    EXPECT_EQ(target->Glow(), gmRadial);
    EXPECT_EQ(target->GlowRadialColor(), 0x0A0B0C);
    EXPECT_FALSE(target->Focus());
    EXPECT_EQ(target->FocusColor(), clBlack);

    target->BeginUpdate();
    target->Assign(source.get());
    EXPECT_EQ(counter.Count, 3);
}

TEST(FillAppearance, AssignFromAnythingElseDoesNothing) {
    FillPtr fill = NewFill();
    ChangeCounter counter(*fill);
    auto *picture = platform::Create<TAdvGDIPPicture>();
    fill->Assign(picture);
    fill->Assign(nullptr);
    platform::Free(picture);
    EXPECT_EQ(counter.Count, 0);
    EXPECT_EQ(fill->Color(), clSilver);
}

TEST(FillAppearance, PictureWritersCopyAndIgnoreTheirOwnObject) {
    FillPtr fill = NewFill();
    ChangeCounter counter(*fill);
    fill->SetPicture(fill->Picture());
    fill->SetBackGroundPicture(fill->BackGroundPicture());
    EXPECT_EQ(counter.Count, 0);
    auto *picture = platform::Create<TAdvGDIPPicture>();
    fill->SetPicture(picture);
    EXPECT_EQ(counter.Count, 2);
    EXPECT_NE(fill->Picture(), picture);
    platform::Free(picture);
}

// A component that publishes one fill, to see what streaming writes of it.
class TFillHolder : public platform::TComponent {
    PLATFORM_CLASS(platform::TComponent)
public:
    using TComponent::TComponent;
    ~TFillHolder() override { platform::Free(fill_); }
    TGDIPFill *fill_ = platform::Create<TGDIPFill>();
};
PLATFORM_DESCRIBE(TFillHolder, .Property("Fill", &TFillHolder::fill_))

TEST(FillAppearance, ANewFillStreamsOnlyThePropertiesWithoutDefault) {
    auto *holder = platform::Create<TFillHolder>(nullptr);
    holder->SetName("Holder");
    const std::string text = platform::WriteComponentText(*holder);
    platform::Free(holder);
    // Which properties are written, not how a colour is spelled.
    std::vector<std::string> written;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (const auto eq = line.find(" = "); eq != std::string::npos)
            written.push_back(line.substr(2, eq - 2));
    const std::vector<std::string> expected = {"Fill.ColorMirror", "Fill.ColorMirrorTo",
                                               "Fill.BorderColor", "Fill.Rounding",
                                               "Fill.ShadowOffset"};
    EXPECT_EQ(written, expected) << text;
}

TEST(FillAppearance, PictureBytesStreamAsDataAndReadBack) {
    platform::RegisterClass(TFillHolder::StaticClass());
    auto *holder = platform::Create<TFillHolder>(nullptr);
    holder->SetName("Holder");
    const std::vector<uint8_t> bytes = {0x01, 0x02, 0xFE, 0xFF};
    platform::TMemoryStream stream;
    stream.Write(bytes.data(), int64_t(bytes.size()));
    holder->fill_->Picture()->LoadFromStream(stream);
    const std::string text = platform::WriteComponentText(*holder);
    platform::Free(holder);
    EXPECT_NE(text.find("Fill.Picture.Data"), std::string::npos) << text;
    EXPECT_EQ(text.find("BackGroundPicture.Data"), std::string::npos) << "empty: not written";

    auto *read = dynamic_cast<TFillHolder *>(platform::ReadComponentText(text, nullptr));
    ASSERT_NE(read, nullptr);
    platform::TMemoryStream back;
    read->fill_->Picture()->SaveToStream(back);
    EXPECT_EQ(back.Bytes(), bytes);
    EXPECT_FALSE(read->fill_->Picture()->Empty());
    platform::Free(read);
    platform::UnRegisterClass(TFillHolder::StaticClass());
}

} // namespace
} // namespace graphics
