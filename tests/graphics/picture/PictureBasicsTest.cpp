#include "graphics/picture/AdvGDIPPicture.h"
#include "graphics/picture/BitmapStream.h"
#include "graphics/picture/ImageEncoders.h"
#include "tests/graphics/support/ChangeCount.h"

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Icon.h"
#include "platform/graphics/Picture.h"
#include "platform/rtl/MemoryStream.h"

#include <gtest/gtest.h>
#include <string>

namespace graphics {
namespace {

using namespace platform;

TEST(PictureBasics, MissingFileLeavesItEmptyWithoutEvents) {
    TAdvGDIPPicture picture;
    test::ChangeCount events;
    picture.OnChange = events.Bind();
    picture.OnClear = events.Bind();
    EXPECT_NO_THROW(picture.LoadFromFile("/nonexistent/picture.png"));
    EXPECT_TRUE(picture.Empty());
    EXPECT_EQ(events.Count, 0);
}

TEST(PictureBasics, EncoderQualityIsClampedAndOwnedByTheBlock) {
    EXPECT_EQ(GetEncoderQualityParameters(150).Quality(), 100);
    EXPECT_EQ(GetEncoderQualityParameters(-5).Quality(), 0);
    const TEncoderQualityParameters copy = GetEncoderQualityParameters(42);
    const EncoderParameters *block = copy.Parameters();
    EXPECT_EQ(block->Count, 1u);
    EXPECT_EQ(block->Parameter[0].Guid, EncoderQuality);
    EXPECT_EQ(block->Parameter[0].Type, uint32_t(EncoderParameterValueTypeLong));
    EXPECT_EQ(*static_cast<const int32_t *>(block->Parameter[0].Value), 42);
}

TEST(PictureBasics, APictureWithoutGraphicEmptiesAndABitmapIsCopiedAsBmp) {
    TAdvGDIPPicture picture;
    TMemoryStream bytes;
    const uint8_t data[] = {1, 2, 3};
    bytes.Write(data, 3);
    picture.LoadFromStream(bytes);
    ASSERT_FALSE(picture.Empty());
    auto *holder = Create<TPicture>();
    picture.Assign(holder);
    EXPECT_TRUE(picture.Empty());
    TMemoryStream left;
    picture.SaveToStream(left);
    EXPECT_EQ(left.Size(), 0);

    auto *bitmap = Create<TBitmap>();
    bitmap->SetSize(3, 2);
    picture.Assign(bitmap);
    EXPECT_FALSE(picture.Empty());
    TMemoryStream copied;
    picture.SaveToStream(copied);
    ASSERT_GE(copied.Size(), 2);
    EXPECT_EQ(copied.Bytes()[0], 'B');
    EXPECT_EQ(copied.Bytes()[1], 'M');
    Free(bitmap);
    Free(holder);
}

TEST(PictureBasics, AnEmptyBitmapOrIconGivesAnEmptyPicture) {
    // Empty graphics save no bytes: a picture claiming an image it does not hold would stream
    // as an empty "Data" block and read back empty.
    auto *bitmap = Create<TBitmap>();
    auto *icon = Create<TIcon>();
    for (TGraphic *source : {static_cast<TGraphic *>(bitmap), static_cast<TGraphic *>(icon)}) {
        TAdvGDIPPicture picture;
        TMemoryStream bytes;
        const uint8_t data[] = {1, 2, 3};
        bytes.Write(data, 3);
        picture.LoadFromStream(bytes);
        test::ChangeCount events;
        picture.OnChange = events.Bind();
        picture.Assign(source);
        EXPECT_TRUE(picture.Empty());
        EXPECT_EQ(events.Count, 1);
        TMemoryStream left;
        picture.SaveToStream(left);
        EXPECT_EQ(left.Size(), 0);
    }
    Free(bitmap);
    Free(icon);
}

TEST(PictureBasics, BitmapStreamHoldsTheBmpAndStandsAfterIt) {
    auto *bitmap = Create<TBitmap>();
    bitmap->SetSize(3, 2);
    TMemoryStream saved;
    bitmap->SaveToStream(saved);
    Ref<IStream> stream = CreateStream(*bitmap);
    Free(bitmap);
    ASSERT_TRUE(stream);
    STATSTG stat;
    stream->Stat(&stat, STATFLAG_NONAME);
    EXPECT_EQ(int64_t(stat.cbSize), saved.Size());
    uint64_t position = 0;
    stream->Seek(0, STREAM_SEEK_CUR, &position);
    EXPECT_EQ(int64_t(position), saved.Size());
}

} // namespace
} // namespace graphics
