// A line file's train marks: one size on screen whatever the map's scale,
// and a dot that shows on a line of its own colour.

#include "display/MapFrame.h"
#include "display/TrainMarks.h"

#include "tests/display/FrameFixture.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

namespace Mivel {

namespace {

constexpr QRgb Green = 0xff10a040;

struct TScales {
    double Frame;   // frame pixels per map pixel
    double Screen;  // screen pixels per map pixel
    double Ratio() const { return Frame / Screen; }
};

void PrintTo(const TScales& s, std::ostream* os)
{
    *os << s.Frame << " frame, " << s.Screen << " screen pixels a map pixel";
}

// One green train over a pattern map, as a line file's frame draws it.
struct TScreenMarkFrame {
    TMapFrame Frame;
    std::vector<TTrainMark> Marks;

    explicit TScreenMarkFrame(const TScales& scales)
    {
        TFrameRules rules;
        rules.ScreenMarks = true;
        rules.WholeLabels = false;
        rules.Shown = Bounds(0, 0, 1000, 700);
        Frame = StartMapFrame({{}, {QStringLiteral("A12"), Green}}, rules);
        ScaleFrame(Frame, scales.Frame, scales.Screen);
        SetMap(Frame, PatternMap(1000, 700));
    }

    void Mark(int x, int y, int dir)
    {
        Marks = {{1, x, y, dir}};
        DrawRames(Frame, Marks, {});
    }

    // The frame pixels of the row through (x, y) that are no longer the map's.
    std::vector<int> DrawnAlongRow(int y) const
    {
        std::vector<int> drawn;
        for (int x = 0; x < Frame.FrameBitmap.width(); ++x)
            if (Frame.FrameBitmap.pixel(x, y) != Frame.ScaledMap.pixel(x, y))
                drawn.push_back(x);
        return drawn;
    }
};

class ScreenMarks : public testing::TestWithParam<TScales> {};

TEST_P(ScreenMarks, KeepOneSizeOnScreenAndRingTheDotToShowOnItsLine)
{
    const TScales scales = GetParam();
    const double ratio = scales.Ratio();
    TScreenMarkFrame f(scales);
    // Outbound: its label is below right, out of the dot's row.
    f.Mark(500, 350, 1);
    const QImage& frame = f.Frame.FrameBitmap;
    const int cx = static_cast<int>(std::floor(500 * scales.Frame));
    const int cy = static_cast<int>(std::floor(350 * scales.Frame));

    // As wide as ScreenDotSize screen pixels, whatever the map's scale.
    const std::vector<int> row = f.DrawnAlongRow(cy);
    ASSERT_FALSE(row.empty());
    EXPECT_NEAR(row.back() + 1 - row.front(), ScreenDotSize * ratio, 1.5);
    // From the centre out: the line's colour, a white ring, a black edge.
    EXPECT_EQ(frame.pixel(cx, cy), Green);
    EXPECT_GT(qGray(frame.pixel(cx + static_cast<int>(std::lround(3.2 * ratio)), cy)), 200);
    EXPECT_LT(qGray(frame.pixel(cx + static_cast<int>(std::floor(4.5 * ratio)), cy)), 100);

    // The label's text, 10 screen pixels high, clear of the dot.
    const TRect cell = f.Frame.CellRect[1];
    EXPECT_EQ(cell.Height(), static_cast<int>(std::ceil(QFontMetrics(LabelFont()).height() * ratio)));
    EXPECT_GT(cell.Left, row.back());
    EXPECT_EQ(frame.pixel(cell.Left, cell.Top), 0xffffffff);

    // The tables cover all that was drawn, and find the train under it.
    EXPECT_EQ(StrayPixel(f.Frame), QPoint(-1, -1));
    const int edge = 500 + static_cast<int>(std::floor(4 / scales.Screen));
    EXPECT_EQ(TrainsDrawnAt(f.Frame, edge, 350), std::vector<int>{1});
    EXPECT_EQ(TrainsDrawnAt(f.Frame, 500, 350 + static_cast<int>(std::ceil(30 / scales.Screen))),
              std::vector<int>{});

    // Coming back, the label stands above left, and the old one is erased.
    f.Mark(500, 350, -1);
    EXPECT_LT(f.Frame.CellRect[1].Bottom, cy);
    EXPECT_LT(f.Frame.CellRect[1].Left, cx);
    EXPECT_EQ(StrayPixel(f.Frame), QPoint(-1, -1));
}

// A map shown whole at a fifth of its size, as drawn; on a screen of twice
// the density; zoomed in; and zoomed in on a dense screen.
INSTANTIATE_TEST_SUITE_P(Scales, ScreenMarks,
                         testing::Values(TScales{0.2, 0.2}, TScales{1, 1}, TScales{0.4, 0.2}, TScales{3, 3},
                                         TScales{3, 1.5}));

TEST(ScreenMarks, AreDrawnAfreshAtTheirSizeWhenTheScaleChanges)
{
    TScreenMarkFrame f({0.25, 0.25});
    f.Mark(400, 300, 1);
    const TRect before = f.Frame.DotRect[1];
    ScaleFrame(f.Frame, 2, 2);
    // Eight times as large on screen, the map; the dot, the same size.
    EXPECT_LT(f.Frame.DotRect[1].Width(), before.Width());
    const std::vector<int> row = f.DrawnAlongRow(600);
    ASSERT_FALSE(row.empty());
    EXPECT_NEAR(row.back() + 1 - row.front(), ScreenDotSize, 1.5);
    EXPECT_EQ(StrayPixel(f.Frame), QPoint(-1, -1));
    // Where the train is, however drawn on the way.
    f.Mark(401, 300, 1);
    EXPECT_EQ(StrayPixel(f.Frame), QPoint(-1, -1));
}

}  // namespace

}  // namespace Mivel
