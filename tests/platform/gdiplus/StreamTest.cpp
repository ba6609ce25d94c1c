// Images through COM streams: decoded at once from where the stream stands, or from its start
// when a caller wrote the picture and did not rewind; saved by writing at the position.

#include "tests/platform/gdiplus/GdiplusFixture.h"

#include "platform/rtl/ComStream.h"

#include <vector>

namespace platform {
namespace {

constexpr ARGB Red = 0xFFFF0000;

class GdipStreams : public GdiplusTest {
protected:
    void SetUp() override {
        GdiplusTest::SetUp();
        MakeCanvas(6, 4, Red);
        uint32_t count = 0, size = 0;
        GdipGetImageEncodersSize(&count, &size);
        std::vector<char> buffer(size);
        auto *codecs = reinterpret_cast<ImageCodecInfo *>(buffer.data());
        GdipGetImageEncoders(count, size, codecs);
        for (uint32_t i = 0; i < count; ++i)
            if (std::u16string(codecs[i].MimeType) == u"image/png")
                png = codecs[i].Clsid;
        ASSERT_EQ(S_OK, CreateStreamOnHGlobal(nullptr, true, stream));
    }

    /// Loads from the stream and checks the picture's size and a pixel.
    void ExpectCanvas(Status (*load)(IStream *, GpImage **)) {
        GpImage *image = nullptr;
        ASSERT_EQ(Ok, load(stream.get(), &image));
        uint32_t width = 0;
        ARGB pixel = 0;
        GdipGetImageWidth(image, &width);
        GdipBitmapGetPixel(image, 3, 2, &pixel);
        EXPECT_EQ(6u, width);
        EXPECT_EQ(Red, pixel);
        GdipDisposeImage(image);
    }

    TGUID png;
    Ref<IStream> stream;
};

TEST_F(GdipStreams, WrittenPicturesLoadWithoutRewinding) {
    ASSERT_EQ(Ok, GdipSaveImageToStream(canvas, stream.get(), &png, nullptr));
    ExpectCanvas(GdipLoadImageFromStream); // the stream stands at its end
    ExpectCanvas(GdipCreateBitmapFromStream);
}

TEST_F(GdipStreams, LoadsFromThePositionAfterOtherData) {
    const char prefix[] = "header";
    ASSERT_EQ(S_OK, stream->Write(prefix, sizeof prefix, nullptr));
    ASSERT_EQ(Ok, GdipSaveImageToStream(canvas, stream.get(), &png, nullptr));
    ASSERT_EQ(S_OK, stream->Seek(sizeof prefix, STREAM_SEEK_SET, nullptr));
    ExpectCanvas(GdipLoadImageFromStreamICM);
}

TEST_F(GdipStreams, NilStreamsAndEmptyStreamsAreRefused) {
    GpImage *image = nullptr;
    EXPECT_EQ(InvalidParameter, GdipLoadImageFromStream(nullptr, &image));
    EXPECT_EQ(InvalidParameter, GdipSaveImageToStream(canvas, nullptr, &png, nullptr));
    EXPECT_EQ(UnknownImageFormat, GdipLoadImageFromStream(stream.get(), &image));
    EXPECT_EQ(nullptr, image);
}

} // namespace
} // namespace platform
