// The street map's layers, drawn: the sea under the land, the data's
// credit in its corner, buildings only where the scale shows them.

#include "display/StreetMapPicture.h"

#include <QColor>

#include <gtest/gtest.h>

namespace Mivel {

namespace {

bool IsBlue(QRgb pixel)
{
    const QColor colour(pixel);
    return colour.blue() > colour.red() + 30;
}

TStreetRing Square(double left, double top, double right, double bottom)
{
    return {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
}

TStreetMap Coast()
{
    TStreetMap map;
    map.Sea.Water = {Square(0, 200, 400, 300)};
    map.Sea.Land = {Square(150, 220, 250, 280)};
    map.Areas.push_back({TAreaKind::Park, {Square(20, 20, 120, 120)}});
    map.Areas.push_back({TAreaKind::Building, {Square(300, 40, 340, 80)}});
    map.Ways.push_back({TWayKind::Primary, {{0, 160}, {400, 160}}});
    return map;
}

TEST(StreetMapPicture, DrawsTheSeaAroundItsIslandAndTheLandAsLand)
{
    const QImage picture = DrawStreetMapPicture(QSize(400, 300), Coast(), 1);
    const QRgb ground = picture.pixel(200, 100);
    EXPECT_FALSE(IsBlue(ground));
    EXPECT_TRUE(IsBlue(picture.pixel(50, 250)));
    EXPECT_TRUE(IsBlue(picture.pixel(350, 210)));
    EXPECT_EQ(picture.pixel(200, 250), ground);  // the island
    const QColor park(picture.pixel(70, 70));
    EXPECT_GT(park.green(), park.red());
    EXPECT_NE(picture.pixel(200, 160), ground);  // the street
    EXPECT_NE(picture.pixel(320, 60), ground);   // the building
}

TEST(StreetMapPicture, LeavesBuildingsOutWhereAPixelIsTooLargeForThem)
{
    const QImage picture = DrawStreetMapPicture(QSize(400, 300), Coast(), 20);
    EXPECT_EQ(picture.pixel(320, 60), picture.pixel(200, 100));
}

TEST(StreetMapPicture, CreditsTheDataInDarkTextOnALightGroundInACorner)
{
    for (const QSize size : {QSize(480, 270), QSize(4800, 2700)}) {
        const QImage picture = DrawStreetMapPicture(size, TStreetMap{}, 1);
        // Text as tall as 13 pixels of a window that fits a 1,600 x 900
        // picture, at any size of picture.
        const double unit = std::max(1.0, size.width() / 1600.0);
        int dark = 0;
        int top = size.height();
        for (int y = size.height() - static_cast<int>(40 * unit); y < size.height(); ++y)
            for (int x = size.width() - static_cast<int>(260 * unit); x < size.width(); ++x)
                if (QColor(picture.pixel(x, y)).lightness() < 100) {
                    ++dark;
                    top = std::min(top, y);
                }
        EXPECT_GT(dark, 150 * unit * unit) << size.width();
        EXPECT_GT(size.height() - top, 10 * unit) << size.width();
        EXPECT_GT(QColor(picture.pixel(size.width() - 2, size.height() - 2)).lightness(), 220);
    }
}

}  // namespace

}  // namespace Mivel
