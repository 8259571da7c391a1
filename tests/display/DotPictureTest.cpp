#include "display/DotPicture.h"

#include "tests/display/FrameFixture.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace Mivel {

namespace {

// The dot as the frame's painter drew it before pictures replaced it: the
// look the pictures must give, pixel for pixel.
void PaintDotAsBefore(QImage& frame, const TRect& dot, double scale)
{
    QPainter painter(&frame);
    if (scale == 1) {
        painter.setPen(Qt::black);
        painter.setBrush(Qt::white);
        painter.drawEllipse(QRect(dot.Left, dot.Top, dot.Width() - 1, dot.Height() - 1));
        return;
    }
    painter.setPen(Qt::NoPen);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const TRect box = ScaledOutward(dot, scale);
    painter.setClipRect(QRect(box.Left, box.Top, box.Width(), box.Height()));
    painter.setBrush(Qt::black);
    painter.drawEllipse(QRectF(dot.Left * scale, dot.Top * scale, dot.Width() * scale, dot.Height() * scale));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF((dot.Left + 1) * scale, (dot.Top + 1) * scale, (dot.Width() - 2) * scale,
                               (dot.Height() - 2) * scale));
}

struct TTopLeftFirst {
    bool operator()(const TRect& a, const TRect& b) const
    {
        return std::tie(a.Top, a.Left, a.Bottom, a.Right) < std::tie(b.Top, b.Left, b.Bottom, b.Right);
    }
};
using TPlaces = std::set<TRect, TTopLeftFirst>;

// Every place a train's dot takes on the line, both ways, and places cut by
// the map's edges.
TPlaces DotPlaces()
{
    FrameFixture f;
    TPlaces places;
    while (f.sim.TickCounter < 6000) {
        if (f.sim.TickCounter == 3000)
            ReverseCityTrains(f.sim);
        f.runUntil(f.sim.TickCounter + 1);
        for (int i = 1; i < f.sim.NRame; ++i)
            places.insert(f.frame.DotRect[i]);
    }
    for (const TRect& edge : {Bounds(-3, 100, 6, 6), Bounds(100, -5, 6, 6), Bounds(PaintBoxWidth - 2, 300, 6, 6),
                              Bounds(400, PaintBoxHeight - 4, 6, 6), Bounds(-2, -2, 6, 6)})
        places.insert(edge);
    return places;
}

class DotAtScale : public testing::TestWithParam<double> {};

// On a map of every colour, where the smoothed edges blend with what lies
// beneath.
TEST_P(DotAtScale, IsDrawnAsThePainterDrewItAtEveryPlaceOnTheLine)
{
    const double scale = GetParam();
    const TRect area = ScaledOutward(PaintBoxArea, scale);
    const QImage map = PatternMap(area.Width(), area.Height());
    QImage painted = map;
    QImage pictured = map;
    const TPlaces places = DotPlaces();
    ASSERT_GT(places.size(), 1000u);
    for (const TRect& dot : places) {
        PaintDotAsBefore(painted, dot, scale);
        DrawDotPicture(pictured, PaintedDot(dot, scale), 0xffffffff);
        // Around the box too: nothing is drawn beyond it.
        const TRect around = IntersectRect(ScaledOutward(Bounds(dot.Left - 1, dot.Top - 1, 8, 8), scale), area);
        for (int y = around.Top; y < around.Bottom; ++y)
            for (int x = around.Left; x < around.Right; ++x)
                ASSERT_EQ(pictured.pixel(x, y), painted.pixel(x, y))
                    << "dot at " << dot.Left << "," << dot.Top << ", pixel " << x << "," << y;
    }
    // Drawn on top of each other, with what each left beneath the next.
    EXPECT_TRUE(pictured == painted);
}

INSTANTIATE_TEST_SUITE_P(DotPicture, DotAtScale, testing::Values(1.0, 1.5, 2.37, 1.73),
                         [](const testing::TestParamInfo<double>& info) {
                             return "Scale" + std::to_string(static_cast<int>(info.param * 100));
                         });

TEST(DotPictures, KeepOnePicturePerPlaceAndScale)
{
    TDotPictures pictures;
    const TDotPicture& first = pictures.At(Bounds(10, 20, 6, 6), 1.5);
    EXPECT_EQ(&pictures.At(Bounds(10, 20, 6, 6), 1.5), &first);
    // Another place, size or scale is another picture.
    EXPECT_EQ(pictures.At(Bounds(11, 20, 6, 6), 1.5).Box, ScaledOutward(Bounds(11, 20, 6, 6), 1.5));
    EXPECT_EQ(pictures.At(Bounds(10, 20, 3, 3), 1.5).Box, ScaledOutward(Bounds(10, 20, 3, 3), 1.5));
    EXPECT_EQ(pictures.At(Bounds(10, 20, 6, 6), 2).Box, ScaledOutward(Bounds(10, 20, 6, 6), 2));
}

}  // namespace

}  // namespace Mivel
