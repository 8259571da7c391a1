#include "display/MapFrame.h"

#include "tests/display/FrameFixture.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace Mivel {

namespace {

constexpr QRgb Black = 0xff000000;
constexpr QRgb White = 0xffffffff;
constexpr QRgb Red = 0xffff0000;

bool Contains(const TRect& r, int x, int y)
{
    return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom;
}

struct Resampling {
    double scale;
    QSize size;
};

TEST(ScaleFrame, ResamplesTheMapSmoothlyOnceAndKeepsTheLoadedOne)
{
    // Alternate black and white columns: a smooth resampling makes greys of
    // them, a nearest-pixel one would not.
    QImage stripes(PaintBoxWidth, PaintBoxHeight, QImage::Format_RGB32);
    for (int x = 0; x < stripes.width(); ++x)
        for (int y = 0; y < stripes.height(); ++y)
            stripes.setPixel(x, y, x % 2 ? White : Black);
    for (const Resampling c : {Resampling{1.5, {1041, 869}}, Resampling{2, {1388, 1158}},
                               Resampling{2.37, {1645, 1373}}}) {
        SCOPED_TRACE(c.scale);
        FrameFixture f(stripes);
        ScaleFrame(f.frame, c.scale);
        EXPECT_EQ(f.frame.ScaledMap.size(), c.size);
        EXPECT_EQ(f.frame.FrameBitmap.size(), c.size);
        EXPECT_EQ(f.frame.ScaledMap.format(), QImage::Format_RGB32);
        EXPECT_TRUE(f.frame.MapBitmap == stripes);
        int greys = 0;
        for (int x = 0; x < 100; ++x)
            greys += qGray(f.frame.ScaledMap.pixel(x, 10)) > 40 && qGray(f.frame.ScaledMap.pixel(x, 10)) < 215;
        EXPECT_GT(greys, 30);

        const qint64 map = f.frame.ScaledMap.cacheKey();
        const qint64 frame = f.frame.FrameBitmap.cacheKey();
        ScaleFrame(f.frame, c.scale);
        EXPECT_EQ(f.frame.ScaledMap.cacheKey(), map);
        EXPECT_EQ(f.frame.FrameBitmap.cacheKey(), frame);
    }
}

// Back at scale 1 the frame is today's, pixel for pixel: at once where no
// two trains overlap, and from the next tick on in any case.
TEST(ScaleFrame, BackToOneGivesTheFrameThatNeverChangedScale)
{
    FrameFixture reference;
    FrameFixture changed;
    reference.runUntil(400);
    changed.runUntil(400);
    ASSERT_FALSE(TwoTrainsOverlap(changed.frame));
    ScaleFrame(changed.frame, 2.37);
    ScaleFrame(changed.frame, 1);
    EXPECT_TRUE(SamePixels(changed.frame.FrameBitmap, reference.frame.FrameBitmap));
    EXPECT_EQ(changed.frame.ScaledMap.constBits(), changed.frame.MapBitmap.constBits());

    std::mt19937 random(20261217);
    for (std::uint32_t tick = 401; tick <= 3000; ++tick) {
        SCOPED_TRACE(tick);
        if (random() % 150 == 0) {
            ReverseCityTrains(reference.sim);
            ReverseCityTrains(changed.sim);
        }
        if (tick % 250 == 0) {
            ScaleFrame(changed.frame, 1.5);
            ScaleFrame(changed.frame, 1);
        }
        reference.runUntil(tick);
        changed.runUntil(tick);
        ASSERT_EQ(changed.sent, reference.sent);
        ASSERT_TRUE(SamePixels(changed.frame.FrameBitmap, reference.frame.FrameBitmap));
    }
}

TEST(ScaleFrame, RedrawsTheRunningTrainsWhereTheyAre)
{
    FrameFixture f;
    f.runUntil(1000);
    ScaleFrame(f.frame, 2);
    const QImage& frame = f.frame.FrameBitmap;
    for (int i = 1; i < f.sim.NRame; ++i) {
        SCOPED_TRACE(i);
        const TRect dot = ScaledOutward(f.frame.DotRect[i], 2);
        EXPECT_EQ(frame.pixel(dot.Left + 6, dot.Top + 6), White);
        EXPECT_LT(qGray(frame.pixel(dot.Left + 1, dot.Top + 6)), 64);
    }
    EXPECT_EQ(StrayPixel(f.frame), QPoint(-1, -1));
}

// Frame rectangles rounded outwards by hand: the dot at (82, 490), its
// label below right, and the parked train's areas.
struct ScaledPlacement {
    double scale;
    TRect dot;
    TRect label;
    TRect parkedDot;
    TRect parkedLabel;
};

void PrintTo(const ScaledPlacement& c, std::ostream* os)
{
    *os << c.scale;
}

class TrainAtScale : public testing::TestWithParam<ScaledPlacement> {};

// Train 19 has the longest label. Its old areas were left red: the first
// drawing must restore them from the resampled map.
TEST_P(TrainAtScale, DrawsTheDotAndTheWholeLabelAtTheScaledPlace)
{
    const ScaledPlacement& p = GetParam();
    const double scale = p.scale;
    FrameFixture f;
    ScaleFrame(f.frame, scale);
    f.frame.FrameBitmap.fill(Red);
    f.place(19, 82, 490, 1);
    f.draw();

    EXPECT_EQ(f.frame.DotRect[19], (TRect{79, 487, 85, 493}));
    EXPECT_EQ(f.frame.LabelRect[19], (TRect{87, 495, 132, 510}));
    EXPECT_EQ(f.sent, (std::vector<TRect>{UnionRect(p.parkedLabel, p.label), UnionRect(p.parkedDot, p.dot)}));

    const QImage& frame = f.frame.FrameBitmap;
    const QImage& map = f.frame.ScaledMap;
    // The ring, as wide as the scale, on each side of a white centre.
    const int centreX = static_cast<int>(82 * scale);
    const int centreY = static_cast<int>(490 * scale);
    EXPECT_EQ(frame.pixel(centreX, centreY), White);
    for (const QPoint ring : {QPoint(static_cast<int>(79.5 * scale), centreY),
                              QPoint(static_cast<int>(84.5 * scale), centreY),
                              QPoint(centreX, static_cast<int>(487.5 * scale)),
                              QPoint(centreX, static_cast<int>(492.5 * scale))})
        EXPECT_LT(qGray(frame.pixel(ring)), 64) << ring.x() << "," << ring.y();
    // Its smoothed outer edge reaches into the last frame pixel on each side.
    const TRect& d = p.dot;
    for (const QPoint edge : {QPoint(d.Left, centreY), QPoint(d.Right - 1, centreY), QPoint(centreX, d.Top),
                              QPoint(centreX, d.Bottom - 1)})
        EXPECT_NE(frame.pixel(edge), Red) << edge.x() << "," << edge.y();

    // The white cell from the label's corner, with the text on it, ends
    // before the label's right edge: the label cut none of it.
    const TRect& label = p.label;
    EXPECT_EQ(frame.pixel(label.Left, label.Top), White);
    int dark = 0;
    int cellRight = label.Left;
    for (int y = label.Top; y < label.Bottom; ++y)
        for (int x = label.Left; x < label.Right; ++x) {
            dark += qGray(frame.pixel(x, y)) < 64;
            if (frame.pixel(x, y) != Red)
                cellRight = std::max(cellRight, x + 1);
        }
    EXPECT_GT(dark, 20 * scale * scale);
    EXPECT_LT(cellRight, label.Right);
    EXPECT_EQ(frame.pixel(cellRight - 1, label.Top), White);

    // Nothing else was drawn; the old areas are map again.
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) {
            const QRgb pixel = frame.pixel(x, y);
            if (Contains(d, x, y) || Contains(label, x, y))
                continue;
            if (Contains(p.parkedDot, x, y) || Contains(p.parkedLabel, x, y)) {
                ASSERT_EQ(pixel, map.pixel(x, y)) << x << "," << y;
            } else {
                ASSERT_EQ(pixel, Red) << x << "," << y;
            }
        }
}

INSTANTIATE_TEST_SUITE_P(FrameScale, TrainAtScale, testing::Values(
    ScaledPlacement{1.5, {118, 730, 128, 740}, {130, 742, 198, 765}, {123, 733, 128, 738}, {63, 708, 131, 731}},
    ScaledPlacement{2, {158, 974, 170, 986}, {174, 990, 264, 1020}, {164, 978, 170, 984}, {84, 944, 174, 974}},
    ScaledPlacement{2.37, {187, 1154, 202, 1169}, {206, 1173, 313, 1209}, {194, 1158, 202, 1167},
                    {99, 1118, 207, 1155}}),
    [](const testing::TestParamInfo<ScaledPlacement>& info) {
        return "Scale" + std::to_string(static_cast<int>(info.param.scale * 100));
    });

TEST(ScaleFrame, AppliesToMapsLoadedLaterAndSurvivesRelease)
{
    FrameFixture f{QImage()};
    ScaleFrame(f.frame, 2);
    EXPECT_TRUE(f.frame.FrameBitmap.isNull());
    SetMap(f.frame, PatternMap());
    EXPECT_EQ(f.frame.MapBitmap.size(), QSize(PaintBoxWidth, PaintBoxHeight));
    EXPECT_EQ(f.frame.ScaledMap.size(), QSize(2 * PaintBoxWidth, 2 * PaintBoxHeight));
    EXPECT_TRUE(f.frame.FrameBitmap == f.frame.ScaledMap);

    f.runUntil(200);
    ReleaseBitmaps(f.frame);
    EXPECT_TRUE(f.frame.ScaledMap.isNull());
    ScaleFrame(f.frame, 1.5);
    f.runUntil(300);
    EXPECT_TRUE(f.sent.empty());
    EXPECT_TRUE(f.frame.FrameBitmap.isNull());
}

}  // namespace

}  // namespace Mivel
