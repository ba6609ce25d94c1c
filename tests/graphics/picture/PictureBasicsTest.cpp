#include "graphics/picture/AdvGDIPPicture.h"
#include "graphics/picture/ImageEncoders.h"

#include <gtest/gtest.h>
#include <string>

namespace graphics {
namespace {

using namespace platform;

TEST(PictureBasics, MissingFileLeavesItEmptyWithoutEvents) {
    TAdvGDIPPicture picture;
    int events = 0;
    struct Counter : TObject {
        explicit Counter(int &n) : count(n) {}
        void Count(TObject *) { ++count; }
        int &count;
    } counter(events);
    picture.OnChange = TNotifyEvent(&counter, &Counter::Count);
    picture.OnClear = TNotifyEvent(&counter, &Counter::Count);
    EXPECT_NO_THROW(picture.LoadFromFile("/nonexistent/picture.png"));
    EXPECT_TRUE(picture.Empty());
    EXPECT_EQ(events, 0);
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

} // namespace
} // namespace graphics
