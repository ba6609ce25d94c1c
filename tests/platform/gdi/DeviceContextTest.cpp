#include "platform/gdi/DeviceContext.h"

#include <gtest/gtest.h>
#include <memory>

using namespace platform;

namespace {

QImage WhiteImage(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

} // namespace

TEST(DeviceContextTest, HandlesAreNeverReusedAndStaleOnesFindNothing) {
    const HDC first = RegisterDeviceContext(std::make_unique<DeviceContext>());
    ASSERT_NE(FindDeviceContext(first), nullptr);
    EXPECT_TRUE(DeleteDeviceContext(first));
    EXPECT_EQ(FindDeviceContext(first), nullptr);
    EXPECT_FALSE(DeleteDeviceContext(first));
    EXPECT_FALSE(DeleteDeviceContext(nullptr));

    const HDC second = RegisterDeviceContext(std::make_unique<DeviceContext>());
    EXPECT_NE(second, first);
    EXPECT_EQ(FindDeviceContext(first), nullptr);
    EXPECT_TRUE(DeleteDeviceContext(second));
}

TEST(DeviceContextTest, OnePainterBegunLazilyAndEndedWithTheContext) {
    QImage image = WhiteImage(4, 4);
    const HDC dc = RegisterDeviceContext(std::make_unique<DeviceContext>(&image));
    DeviceContext *context = FindDeviceContext(dc);
    EXPECT_FALSE(context->Painting());
    QPainter &painter = context->Painter();
    EXPECT_EQ(&painter, &context->Painter());
    EXPECT_TRUE(painter.isActive());
    painter.fillRect(0, 0, 2, 2, Qt::red);
    ASSERT_TRUE(DeleteDeviceContext(dc));
    // The painter has ended: the image holds the drawing and takes another painter.
    EXPECT_EQ(image.pixel(1, 1), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(2, 2), qRgb(255, 255, 255));
    QPainter again(&image);
    EXPECT_TRUE(again.isActive());
}

TEST(DeviceContextTest, WindowOriginShiftsDrawingAndSurvivesSaveRestore) {
    QImage image = WhiteImage(8, 8);
    DeviceContext context(&image);
    context.SetWindowOrigin(QPoint(10, 20));
    QPainter &painter = context.Painter();
    painter.save();
    painter.setBrush(Qt::blue);
    painter.restore();
    painter.fillRect(10, 20, 1, 1, Qt::black); // logical (10, 20) is pixel (0, 0)
    context.SetWindowOrigin(QPoint(-3, -3));   // a begun painter follows
    painter.fillRect(0, 0, 1, 1, Qt::green);
    context.EndPainter();
    EXPECT_EQ(image.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(3, 3), QColor(Qt::green).rgb());
    EXPECT_EQ(image.pixel(1, 1), qRgb(255, 255, 255));
}

TEST(DeviceContextTest, RetargetingEndsThePainterAndDrawsOnTheNewImage) {
    QImage first = WhiteImage(2, 2);
    QImage second = WhiteImage(2, 2);
    DeviceContext context(&first);
    context.Painter().fillRect(0, 0, 1, 1, Qt::red);
    context.SetTarget(&second);
    EXPECT_FALSE(context.Painting());
    context.Painter().fillRect(1, 1, 1, 1, Qt::red);
    context.SetTarget(nullptr); // back to its own 1x1 image
    EXPECT_EQ(context.Target().size(), QSize(1, 1));
    EXPECT_EQ(first.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(first.pixel(1, 1), qRgb(255, 255, 255));
    EXPECT_EQ(second.pixel(1, 1), qRgb(255, 0, 0));
}
