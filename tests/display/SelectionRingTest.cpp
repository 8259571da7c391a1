#include "display/SelectionRing.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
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

struct TScreenRingCase {
    double FitScale;
    double Zoom;
    double PixelRatio;
};

class ScreenSelectionRing : public testing::TestWithParam<TScreenRingCase> {};

// A line file's ring keeps one size on screen around its dot, however small
// or large the map is shown: never a hairline on a large map shown whole.
TEST_P(ScreenSelectionRing, KeepsOneSizeOnScreenAroundTheDot)
{
    const TScreenRingCase& c = GetParam();
    const QPoint centre(900, 700);
    // The frame shows the ring's surroundings, zoomed in on a large map.
    const QPointF whole = QPointF(centre) * c.FitScale * c.Zoom;
    const TFrameView view{c.FitScale, c.Zoom, (whole - QPointF(30, 30) * c.PixelRatio).toPoint(), c.PixelRatio};
    const TRingedDot dot{{}, centre};
    const TRect area = FrameArea(view, SelectionRingArea(dot, view));
    const QPointF middle = MapToFrame(view, centre);
    const QRgb ground = qRgb(128, 128, 128);
    QImage image(area.Right + 4, area.Bottom + 4, QImage::Format_RGB32);
    image.fill(ground);
    QPainter painter(&image);
    painter.translate(-view.Origin);
    DrawSelectionRing(painter, dot, view);
    painter.end();

    // Its outer edge in screen pixels, measured across its middle, and what
    // it leaves clear of the dot's ScreenDotSize.
    double left = image.width();
    double right = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            const bool inArea = x >= area.Left && x < area.Right && y >= area.Top && y < area.Bottom;
            const double fromMiddle = std::hypot(x + 0.5 - middle.x(), y + 0.5 - middle.y());
            if (!inArea || fromMiddle < 5.5 * c.PixelRatio) {
                ASSERT_EQ(pixel, ground) << x << "," << y;
            }
            if (pixel != ground && std::abs(y + 0.5 - middle.y()) < 1) {
                left = std::min(left, double(x));
                right = std::max(right, x + 1.0);
            }
        }
    EXPECT_NEAR((right - left) / c.PixelRatio, 16, 1.5);
}

INSTANTIATE_TEST_SUITE_P(Views, ScreenSelectionRing,
                         testing::Values(TScreenRingCase{0.16, 1, 1}, TScreenRingCase{0.16, 8, 1},
                                         TScreenRingCase{0.5, 3, 2}, TScreenRingCase{1, 1, 1},
                                         TScreenRingCase{2.37, 4, 1.5}),
                         [](const testing::TestParamInfo<TScreenRingCase>& info) {
                             return "Case" + std::to_string(info.index);
                         });

}  // namespace

}  // namespace Mivel
