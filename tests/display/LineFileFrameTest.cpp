#include "display/LineFileFrame.h"

#include "display/LineMap.h"
#include "tests/display/FrameFixture.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

namespace Mivel {

namespace {

TFileLine Line(const char* code, std::uint32_t colour, std::vector<TMapPoint> vertices, int trains,
               double headway, double speed)
{
    TFileLine line;
    line.Name = code;
    line.Code = code;
    line.Colour = colour;
    line.Vertices = std::move(vertices);
    line.Trains = trains;
    line.Headway = headway;
    line.Speed = speed;
    return line;
}

TLineFile File(int width, int height, std::vector<TFileLine> lines)
{
    TLineFile file;
    file.MapWidth = width;
    file.MapHeight = height;
    file.Lines = std::move(lines);
    return file;
}

// A line file's simulation and frame as the window will run them, with a
// screen that receives exactly the rectangles the drawing sends.
struct TLineFileRun {
    TLineFileSimulation Sim;
    TLineFileFrame Frame;
    QImage Screen;
    std::vector<TRect> Sent;  // the last drawing's rectangles
    std::optional<TReadouts> Shown;
    TScreen Out{[this](const TRect& area) {
                    Sent.push_back(area);
                    CopyArea(Screen, Frame.FrameBitmap, area);
                },
                [this](const TReadouts& readouts) { Shown = readouts; }};

    explicit TLineFileRun(const TLineFile& file)
        : Sim(StartLineFileSimulation(file)),
          Frame(StartLineFileFrame(file, DrawLinesOnMap(PatternMap(file.MapWidth, file.MapHeight), file))),
          Screen(Frame.FrameBitmap.copy())
    {
    }

    void SetScale(double scale)
    {
        SetLineFileFrameScale(Frame, Sim, scale);
        Screen = Frame.FrameBitmap.copy();  // the window repaints in full
    }

    void Tick()
    {
        AdvanceLineFileTick(Sim);
        Sent.clear();
        DrawLineFileRames(Frame, Sim, Out);
    }
};

// A train as worked out by hand: its dot's centre, direction, name, colour.
struct TDrawnTrain {
    int X;
    int Y;
    int Dir;
    const char* Name;
    QRgb Colour;
};

// The label and the dot drawn straight onto the frame with a painter.
void DrawByHand(QImage& frame, const TDrawnTrain& train)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(10);
    const QFontMetrics metrics(font);
    const QString name = QString::fromLatin1(train.Name);
    const QRect label = train.Dir == 1 ? QRect(train.X + 5, train.Y + 5, 45, 15)
                                       : QRect(train.X - 40, train.Y - 17, 45, 15);
    QPainter painter(&frame);
    painter.setClipRect(label);
    painter.fillRect(QRect(label.topLeft(), QSize(metrics.horizontalAdvance(name), metrics.height())), Qt::white);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(label.left(), label.top() + metrics.ascent(), name);
    painter.setClipping(false);
    painter.setPen(Qt::black);
    painter.setBrush(QColor::fromRgb(train.Colour));
    painter.drawEllipse(QRect(train.X - 3, train.Y - 3, 5, 5));
}

TEST(DrawLineFileRames, DrawsEachRunningTrainAsAPainterWouldAndNoParkedOne)
{
    // A launches every 60 ticks, B every 70, both a pixel a tick; B's third
    // train stays parked at its vertex 0.
    const TLineFile file = File(200, 120, {Line("A", 0x2060c0, {{10, 30}, {190, 30}}, 3, 0.6, 100),
                                           Line("B", 0x10a040, {{10, 90}, {190, 90}}, 3, 0.7, 100)});
    TLineFileRun run(file);
    const QImage map = run.Frame.MapBitmap.copy();
    while (run.Sim.TickCounter < 150)
        run.Tick();
    ReverseLineFileTrains(run.Sim);
    while (run.Sim.TickCounter < 160)
        run.Tick();

    QImage expected = map.copy();
    // Outbound for 91 and 31 ticks then inbound for 10; B's second train
    // (s = 1) has its label cut by the map's left edge.
    for (const TDrawnTrain& train : {TDrawnTrain{91, 30, -1, "A1", 0xff2060c0},
                                    TDrawnTrain{31, 30, -1, "A2", 0xff2060c0},
                                    TDrawnTrain{81, 90, -1, "B1", 0xff10a040},
                                    TDrawnTrain{11, 90, -1, "B2", 0xff10a040}})
        DrawByHand(expected, train);
    EXPECT_TRUE(run.Frame.FrameBitmap == expected);
    EXPECT_TRUE(run.Screen == expected);
    EXPECT_TRUE(run.Frame.MapBitmap == map);
    ASSERT_TRUE(run.Shown);
    EXPECT_EQ(run.Shown->Edit3, "91.00");
}

bool Contains(const TRect& outer, const TRect& inner)
{
    return UnionRect(outer, inner) == outer;
}

// The first pixel of the frame that differs from the map at its scale
// outside every drawn train's rectangles, or (-1, -1).
QPoint StrayPixel(const TLineFileFrame& frame)
{
    QImage rest = frame.FrameBitmap.copy();
    const TRect area = Bounds(0, 0, rest.width(), rest.height());
    for (const TLineMarks& line : frame.Lines)
        for (const TLineFileTrainRects& rects : line.Rects)
            for (const TRect& drawn : {rects.Dot, rects.Label})
                CopyArea(rest, frame.ScaledMap,
                                      IntersectRect(ScaledOutward(drawn, frame.FrameScale), area));
    for (int y = 0; y < rest.height(); ++y)
        for (int x = 0; x < rest.width(); ++x)
            if (rest.pixel(x, y) != frame.ScaledMap.pixel(x, y))
                return {x, y};
    return {-1, -1};
}

struct TStormRun {
    const char* What;
    double Scale;
    double LaterScale;
};

void PrintTo(const TStormRun& c, std::ostream* os)
{
    *os << c.What;
}

class LineFileScreen : public testing::TestWithParam<TStormRun> {};

// Trains that overlap, dwell, wrap round a loop, reach past the map's edges
// and turn round at random: a screen that only receives the sent rectangles,
// and a full copy after a scale change, stays equal to the frame.
TEST_P(LineFileScreen, GetsEveryChangedPixelFromTheSentRectangles)
{
    TFileLine stations = Line("S", 0xc8102e, {{5, 195}, {60, 120}, {150, 150}, {315, 40}}, 12, 0.2, 170);
    stations.Stations = {{0, "Gare"}, {2, "Halles"}, {3, "Port"}};
    stations.Dwell = 0.05;
    TFileLine edge = Line("E", 0xffd700, {{2, 3}, {2, 197}}, 6, 0.3, 230);
    edge.Draw = false;
    const TLineFile file = File(320, 200, {stations,
                                           Line("L", 0x6a0dad, {{40, 40}, {200, 30}, {260, 180}, {90, 150}}, 8,
                                                0.35, 310),
                                           edge});
    const TStormRun& storm = GetParam();
    TLineFileRun run(file);
    run.SetScale(storm.Scale);

    std::mt19937 random(20261217);  // fixed, so a failure replays
    for (int tick = 1; tick <= 600; ++tick) {
        SCOPED_TRACE(tick);
        if (tick == 300)
            run.SetScale(storm.LaterScale);
        if (random() % 40 == 0)
            ReverseLineFileTrains(run.Sim);
        run.Tick();
        const TRect frameArea = Bounds(0, 0, run.Frame.FrameBitmap.width(), run.Frame.FrameBitmap.height());
        for (const TRect& area : run.Sent) {
            ASSERT_FALSE(area.IsEmpty());
            ASSERT_TRUE(Contains(frameArea, area));
        }
        ASSERT_TRUE(run.Screen == run.Frame.FrameBitmap);
        if (tick % 50 == 0) {
            const QPoint stray = StrayPixel(run.Frame);
            ASSERT_EQ(stray, QPoint(-1, -1)) << stray.x() << "," << stray.y();
        }
    }
    for (const TLineService& line : run.Sim.Lines)
        EXPECT_EQ(line.Launched, static_cast<int>(line.Trains.size()));
}

INSTANTIATE_TEST_SUITE_P(LineFileFrame, LineFileScreen, testing::Values(
    TStormRun{"FromOneToOneAndAHalf", 1, 1.5},
    TStormRun{"FromOneAndAHalfToOne", 1.5, 1}),
    [](const testing::TestParamInfo<TStormRun>& info) { return std::string(info.param.What); });

// The same crowded run twice, "Sens" pressed now and then: one frame drawn on
// every tick, the other left behind while nobody sees it, then caught up,
// either at once or by the next tick's drawing. Overlaps included, the pixels
// are the same.
TEST(LineFileFrame, LeftBehindUnseenCatchesUpToTheFrameDrawnOnEveryTick)
{
    TFileLine crowded = Line("C", 0x1f77b4, {{20, 20}, {300, 40}, {280, 180}, {30, 170}}, 30, 0.03, 260);
    crowded.Loop = true;
    crowded.Stations = {{1, "Nord"}, {3, "Sud"}};
    crowded.Dwell = 0.04;
    const TLineFile file = File(320, 200, {crowded, Line("D", 0xd62728, {{10, 100}, {310, 110}}, 9, 0.1, 190)});
    for (const double scale : {1.0, 1.5}) {
        for (const bool byNextTick : {false, true}) {
            SCOPED_TRACE(testing::Message() << "scale " << scale << (byNextTick ? ", by the next tick" : ""));
            TLineFileRun drawn(file);
            TLineFileRun unseen(file);
            // One map for both: names drawn twice may differ by a level.
            unseen.Frame = StartLineFileFrame(file, drawn.Frame.MapBitmap);
            drawn.SetScale(scale);
            unseen.SetScale(scale);
            std::mt19937 random(20261215);
            for (int tick = 1; tick <= 400; ++tick) {
                if (random() % 30 == 0) {
                    ReverseLineFileTrains(drawn.Sim);
                    ReverseLineFileTrains(unseen.Sim);
                }
                drawn.Tick();
                const bool seen = tick % 100 >= 60;  // out of sight for 60 ticks of each 100
                if (seen) {
                    unseen.Tick();
                } else {
                    AdvanceLineFileTick(unseen.Sim);
                    PlaceLineFileRamesUnseen(unseen.Frame, unseen.Sim);
                    if (tick % 100 == 59 && !byNextTick)
                        CatchUpLineFileFrame(unseen.Frame, unseen.Sim);
                }
                if (seen || (tick % 100 == 59 && !byNextTick)) {
                    ASSERT_TRUE(unseen.Frame.FrameBitmap == drawn.Frame.FrameBitmap) << "tick " << tick;
                }
            }
        }
    }
}

}  // namespace

}  // namespace Mivel
