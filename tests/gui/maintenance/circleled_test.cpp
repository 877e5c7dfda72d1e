// The indicator lamp: its dim colour, the shading of the sphere and the
// lamp drawn into the top-left square with the corners left alone.

#include "gui/common/widget/circleledstatic.h"

#include <gtest/gtest.h>

#include <QApplication>

namespace gui::common::widget {
namespace {

TEST(CircleLed, DimColourHalvesEachComponent) {
    EXPECT_EQ(DimLampColor(QColor(255, 0, 0)), QColor(127, 0, 0));
    EXPECT_EQ(DimLampColor(QColor(1, 3, 255)), QColor(0, 1, 127));
    CCircleLEDStatic lamp;
    EXPECT_EQ(lamp.ShownColor(), QColor(0, 255, 0));
    lamp.SetColor(QColor(255, 0, 0));
    lamp.SetLit(false);
    EXPECT_EQ(lamp.ShownColor(), QColor(127, 0, 0));
    lamp.SetLit(true);
    EXPECT_EQ(lamp.ShownColor(), QColor(255, 0, 0));
}

TEST(CircleLed, SphereHighlightIsCappedByTheStrongestComponent) {
    QImage image(20, 20, QImage::Format_ARGB32);
    const QRgb untouched = qRgb(1, 2, 3);
    image.fill(untouched);
    ShadeLampSphere(image, 2, 2, 18, 18, QColor(0, 255, 0));
    // Centre 10,10, radius 8: the rim's outside stays as it was.
    EXPECT_EQ(image.pixel(0, 0), untouched);
    EXPECT_EQ(image.pixel(2, 2), untouched);
    EXPECT_EQ(image.pixel(19, 19), untouched);
    int highlighted = 0;
    for (int x = 2; x <= 18; ++x) {
        for (int y = 2; y <= 18; ++y) {
            const QRgb pixel = image.pixel(x, y);
            if (pixel == untouched)
                continue;
            EXPECT_EQ(qGreen(pixel), 255);
            EXPECT_LE(qRed(pixel), 255);
            EXPECT_EQ(qRed(pixel), qBlue(pixel));
            if (qRed(pixel) > 0)
                ++highlighted;
        }
    }
    EXPECT_GT(highlighted, 0);
    // Lit from the upper left: brighter there than at the lower right.
    EXPECT_GT(qRed(image.pixel(7, 7)), qRed(image.pixel(14, 14)));

    // The dim colour caps at its own strongest component.
    QImage dim(20, 20, QImage::Format_ARGB32);
    dim.fill(untouched);
    ShadeLampSphere(dim, 2, 2, 18, 18, QColor(0, 127, 0));
    for (int x = 2; x <= 18; ++x) {
        for (int y = 2; y <= 18; ++y) {
            if (dim.pixel(x, y) != untouched) {
                EXPECT_LE(qRed(dim.pixel(x, y)), 127);
            }
        }
    }
}

TEST(CircleLed, LampFillsTheTopLeftSquareOnly) {
    QPalette palette;
    const QImage wide = RenderLamp({30, 16}, QColor(0, 255, 0), palette);
    EXPECT_EQ(qAlpha(wide.pixel(0, 0)), 0);  // a corner outside the circle
    EXPECT_NE(qAlpha(wide.pixel(8, 8)), 0);
    for (int x = 16; x < 30; ++x)
        for (int y = 0; y < 16; ++y)
            ASSERT_EQ(qAlpha(wide.pixel(x, y)), 0) << x << "," << y;
    const QImage tall = RenderLamp({16, 30}, QColor(0, 255, 0), palette);
    for (int y = 16; y < 30; ++y)
        ASSERT_EQ(qAlpha(tall.pixel(8, y)), 0);

    // At 5 pixels only the bezel is drawn: no pixel of the sphere's colour.
    const QImage tiny = RenderLamp({5, 5}, QColor(0, 255, 0), palette);
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 5; ++y)
            EXPECT_NE(tiny.pixel(x, y), qRgb(0, 255, 0));
}

}  // namespace
}  // namespace gui::common::widget
