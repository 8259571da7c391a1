/*
 * Draws the selection ring on a plain grey image at several scales and reads every pixel back.
 * Pixels outside the scaled box or over the dot must still be grey, and enough of the others must
 * have the ring's colour.
 */
#include "display/SelectionRing.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

namespace Mivel {

namespace {

class SelectionRingAtScale : public testing::TestWithParam<double> {};

// On a grey ground: a vivid ring that stays inside its box and leaves the
// dot it surrounds uncovered.
TEST_P(SelectionRingAtScale, SurroundsTheDotInsideItsBox)
{
    const double scale = GetParam();
    const TRect dot{79, 487, 85, 493};
    // Scaled outward, so a pixel the box covers only in part counts as inside.
    const TRect box = ScaledOutward(SelectionRingBox(dot), scale);
    const QRgb ground = qRgb(128, 128, 128);
    QImage image(static_cast<int>(std::ceil(700 * scale)), static_cast<int>(std::ceil(600 * scale)),
                 QImage::Format_RGB32);
    image.fill(ground);
    QPainter painter(&image);
    DrawSelectionRing(painter, dot, scale);
    // Painting must be finished before the pixels are read.
    painter.end();

    // The middle of the dot: (79 + 85) / 2 = 82 across and (487 + 493) / 2 = 490 down.
    const double centreX = 82 * scale;
    const double centreY = 490 * scale;
    int vivid = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            const bool inBox = x >= box.Left && x < box.Right && y >= box.Top && y < box.Bottom;
            // Measured from the pixel's middle, hence the half.
            const double fromCentre = std::hypot(x + 0.5 - centreX, y + 0.5 - centreY);
            if (!inBox || fromCentre < 3 * scale) {
                ASSERT_EQ(pixel, ground) << x << "," << y;
            }
            vivid += qRed(pixel) > 200 && qGreen(pixel) < 60 && qBlue(pixel) > 200;
        }
    // The ring's area is pi (6 * 6 - 4 * 4) map pixels, about 63.
    EXPECT_GT(vivid, 30 * scale * scale);
}

INSTANTIATE_TEST_SUITE_P(SelectionRing, SelectionRingAtScale, testing::Values(1.0, 1.5, 2.0, 2.37),
                         [](const testing::TestParamInfo<double>& info) {
                             // Test names take no decimal point, so 1.5 becomes Scale150.
                             return "Scale" + std::to_string(static_cast<int>(info.param * 100));
                         });

}  // namespace

}  // namespace Mivel
