#include "display/ScaleMapPicture.h"

#include <QColor>

#include <gtest/gtest.h>

namespace Mivel {

namespace {

bool IsDark(const QImage& picture, int x, int y)
{
    return QColor(picture.pixel(x, y)).lightness() < 128;
}

TEST(ScaleMapPicture, IsPlainAndLightWithAScaleBarAndANorthArrow)
{
    // 10 m a pixel: a fifth of 800 pixels is 1,600 m, so the bar shows 1 km,
    // 100 pixels long from its start at 14 × 0.6 pixels.
    const QImage picture = DrawScaleMapPicture(QSize(800, 600), 10);
    ASSERT_EQ(picture.size(), QSize(800, 600));
    const QRgb ground = picture.pixel(400, 300);
    EXPECT_GT(QColor(ground).lightness(), 220);
    int dark = 0;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x)
            dark += IsDark(picture, x, y);
    // Only the bar, the arrow and their letters are drawn.
    EXPECT_GT(dark, 200);
    EXPECT_LT(dark, 800 * 600 / 100);
    const int barY = 600 - 9 - 2;
    EXPECT_TRUE(IsDark(picture, 12, barY));
    EXPECT_TRUE(IsDark(picture, 62, barY));
    EXPECT_FALSE(IsDark(picture, 90, barY));
    EXPECT_EQ(picture.pixel(130, barY), ground);
    // The arrow's dark half, left of its tip's line, near the top-right corner.
    EXPECT_TRUE(IsDark(picture, 800 - 18, 18 + 14));
    EXPECT_EQ(picture.pixel(800 - 60, 30), ground);
}

TEST(ScaleMapPicture, BarOfAnotherScale)
{
    // 0.4 m a pixel: the longest round length within 160 pixels is 50 m,
    // 125 pixels, its third quarter dark.
    const QImage picture = DrawScaleMapPicture(QSize(800, 600), 0.4);
    const int barY = 600 - 9 - 2;
    EXPECT_TRUE(IsDark(picture, 90, barY));
    EXPECT_FALSE(IsDark(picture, 140, barY));
}

}  // namespace

}  // namespace Mivel
