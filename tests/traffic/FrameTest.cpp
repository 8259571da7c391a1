// The frame as both models draw it, compared the same way for each.

#include "display/LineMap.h"
#include "tests/display/FrameFixture.h"
#include "tests/traffic/ModelRun.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace Mivel {

namespace {

bool Contains(const TRect& outer, const TRect& inner)
{
    return UnionRect(outer, inner) == outer;
}

// Trains that overlap, dwell, wrap round a loop, reach past the map's edges
// and are cut by them.
TLineFile StormFile()
{
    TFileLine stations = Line("S", 0xc8102e, {{5, 195}, {60, 120}, {150, 150}, {315, 40}}, 12, 0.2, 170);
    stations.Stations = {{0, "Gare"}, {2, "Halles"}, {3, "Port"}};
    stations.Dwell = 0.05;
    TFileLine edge = Line("E", 0xffd700, {{2, 3}, {2, 197}}, 6, 0.3, 230);
    edge.Draw = false;
    return File(320, 200, {stations, Line("L", 0x6a0dad, {{40, 40}, {200, 30}, {260, 180}, {90, 150}}, 8, 0.35, 310),
                           edge});
}

// A model and the storm of ticks it runs through, "Sens" pressed at random.
struct TStormModel {
    const char* Name;
    std::function<std::unique_ptr<TModelRun>()> Make;
    std::uint64_t Ticks;
    std::uint64_t LaterScaleTick;  // when the scale changes again
    unsigned ReverseOdds;          // "Sens" is pressed before one tick in this many
    std::uint32_t Seed;            // fixed, so a failure replays
    std::uint64_t StrayCheckEvery;
    int OverlapTicks;  // more ticks than this end with two trains overlapping
};

void PrintTo(const TStormModel& model, std::ostream* os)
{
    *os << model.Name;
}

const TStormModel StormModels[] = {
    {"City", [] { return CityRun(PatternMap()); }, 3000, 1800, 150, 20261216, 100, 100},
    {"LineFile",
     [] {
         const TLineFile file = StormFile();
         return LineFileRun(file, DrawLinesOnMap(PatternMap(file.MapWidth, file.MapHeight), file));
     },
     600, 300, 40, 20261217, 50, 100},
};

struct TScaleRun {
    const char* What;
    double Scale;
    double LaterScale;
};

const TScaleRun ScaleRuns[] = {
    {"FromOneToOneAndAHalf", 1, 1.5},
    {"FromOneAndAHalfTo2_37", 1.5, 2.37},
    {"From2_37ToOne", 2.37, 1},
    {"FromOneAndAHalfToOne", 1.5, 1},
};

void PrintTo(const TScaleRun& run, std::ostream* os)
{
    *os << run.What;
}

class ScreenAtScale : public testing::TestWithParam<std::tuple<TStormModel, TScaleRun>> {};

// A screen that only ever receives the sent rectangles, each copied when it
// is sent, and a full copy after each scale change as the window repaints
// then, stays equal to the frame: nothing a tick changes is left unsent,
// whatever the rounding; and the frame is the map wherever no train stands.
TEST_P(ScreenAtScale, GetsEveryChangedPixelFromTheSentRectangles)
{
    const auto& [model, scales] = GetParam();
    const std::unique_ptr<TModelRun> run = model.Make();
    run->SetScale(scales.Scale);

    std::mt19937 random(model.Seed);
    int ticksWithOverlaps = 0;
    for (std::uint64_t tick = 1; tick <= model.Ticks; ++tick) {
        SCOPED_TRACE(tick);
        if (tick == model.LaterScaleTick)
            run->SetScale(scales.LaterScale);
        if (random() % model.ReverseOdds == 0)
            run->Model().Reverse();
        run->Tick();

        const QSize map = run->Model().MapSize();
        const TRect shown = ScaledOutward(Bounds(0, 0, map.width(), map.height()), run->Tables().FrameScale);
        for (const TRect& area : run->Sent) {
            ASSERT_FALSE(area.IsEmpty());
            ASSERT_TRUE(Contains(shown, area));
        }
        ASSERT_TRUE(SamePixels(run->Screen, run->Frame()));
        ticksWithOverlaps += TwoTrainsOverlap(run->Tables());
        if (tick % model.StrayCheckEvery == 0) {
            const QPoint stray = StrayPixel(run->Tables());
            ASSERT_EQ(stray, QPoint(-1, -1)) << stray.x() << "," << stray.y();
        }
    }
    EXPECT_EQ(static_cast<int>(run->Model().RunningTrains().size()), run->Model().TrainCount());
    EXPECT_GT(ticksWithOverlaps, model.OverlapTicks);
}

INSTANTIATE_TEST_SUITE_P(FrameScale, ScreenAtScale,
                         testing::Combine(testing::ValuesIn(StormModels), testing::ValuesIn(ScaleRuns)),
                         [](const testing::TestParamInfo<ScreenAtScale::ParamType>& info) {
                             return std::string(std::get<0>(info.param).Name) + std::get<1>(info.param).What;
                         });

// A train as worked out by hand: its dot's centre, direction, name, colour.
struct TDrawnTrain {
    int X;
    int Y;
    int Dir;
    const char* Name;
    QRgb Colour;
};

// The label and the dot drawn straight onto the frame with a painter: the
// city line's, or, larger, a line file's, a ringed dot in its colour.
void DrawByHand(QImage& frame, const TDrawnTrain& train, bool lineFile)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(10);
    const QFontMetrics metrics(font);
    const QString name = QString::fromLatin1(train.Name);
    const QPoint out = lineFile ? QPoint(6, 5) : QPoint(5, 5);
    const QPoint back = lineFile ? QPoint(-42, -18) : QPoint(-40, -17);
    const QRect label(QPoint(train.X, train.Y) + (train.Dir == 1 ? out : back), QSize(45, 15));
    QPainter painter(&frame);
    painter.setClipRect(label);
    painter.fillRect(QRect(label.topLeft(), QSize(metrics.horizontalAdvance(name), metrics.height())), Qt::white);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(label.left(), label.top() + metrics.ascent(), name);
    painter.setClipping(false);
    if (!lineFile) {
        painter.setPen(Qt::black);
        painter.setBrush(QColor::fromRgb(train.Colour));
        painter.drawEllipse(QRect(train.X - 3, train.Y - 3, 5, 5));
        return;
    }
    // Black, then white a pixel inside, then the colour 2.5 pixels inside,
    // over a 10-pixel box, smoothed, laid on the frame as one picture.
    QImage dot(10, 10, QImage::Format_ARGB32_Premultiplied);
    dot.fill(Qt::transparent);
    QPainter discs(&dot);
    discs.setRenderHint(QPainter::Antialiasing);
    discs.setPen(Qt::NoPen);
    for (const auto& [colour, inset] : {std::pair(QColor(Qt::black), 0.0), std::pair(QColor(Qt::white), 1.0),
                                        std::pair(QColor::fromRgb(train.Colour), 2.5)}) {
        discs.setBrush(colour);
        discs.drawEllipse(QRectF(inset, inset, 10 - 2 * inset, 10 - 2 * inset));
    }
    discs.end();
    painter.drawImage(train.X - 5, train.Y - 5, dot);
}

// A short run, "Sens" pressed once, and where it leaves the running trains.
struct TPainted {
    const char* What;
    std::function<std::unique_ptr<TModelRun>()> Make;
    std::uint64_t ReverseAfter;  // "Sens" is pressed after this tick
    std::uint64_t Ticks;
    std::vector<TDrawnTrain> Trains;
    const char* Edit3;  // train 1's x, shown after the last tick
};

void PrintTo(const TPainted& c, std::ostream* os)
{
    *os << c.What;
}

class DrawnTrains : public testing::TestWithParam<TPainted> {};

TEST_P(DrawnTrains, AreDrawnAsAPainterWouldAndNoParkedOne)
{
    const TPainted& c = GetParam();
    const std::unique_ptr<TModelRun> run = c.Make();
    const QImage map = run->Tables().MapBitmap.copy();
    run->RunUntil(c.ReverseAfter);
    run->Model().Reverse();
    run->RunUntil(c.Ticks);

    QImage expected = map.copy();
    for (const TDrawnTrain& train : c.Trains)
        DrawByHand(expected, train, std::string(c.What) == "LineFile");
    EXPECT_TRUE(run->Frame() == expected);
    EXPECT_TRUE(run->Screen == expected);
    EXPECT_TRUE(run->Tables().MapBitmap == map);
    ASSERT_TRUE(run->Shown);
    EXPECT_EQ(run->Shown->Edit3, c.Edit3);
}

INSTANTIATE_TEST_SUITE_P(DrawRames, DrawnTrains, testing::Values(
    // Train 1 left at tick 90 and went down segment 1, then along segment 2
    // until tick 121; inbound from tick 122, it stands at (81.30, 518.30),
    // its label above left. Trains 2 to 20 stay parked.
    TPainted{"City", [] { return CityRun(PatternMap()); }, 121, 122, {{81, 518, -1, "Rame1", 0xffffffff}}, "81.30"},
    // A launches every 60 ticks, B every 70, both a pixel a tick; B's third
    // train stays parked at its vertex 0. Outbound for 91 and 31 ticks then
    // inbound for 10; B's second train (s = 1) has its label cut by the
    // map's left edge.
    TPainted{"LineFile",
             [] {
                 const TLineFile file = File(200, 120, {Line("A", 0x2060c0, {{10, 30}, {190, 30}}, 3, 0.6, 100),
                                                        Line("B", 0x10a040, {{10, 90}, {190, 90}}, 3, 0.7, 100)});
                 return LineFileRun(file, DrawLinesOnMap(PatternMap(file.MapWidth, file.MapHeight), file));
             },
             150, 160,
             {{91, 30, -1, "A1", 0xff2060c0}, {31, 30, -1, "A2", 0xff2060c0}, {81, 90, -1, "B1", 0xff10a040},
              {11, 90, -1, "B2", 0xff10a040}},
             "91.00"}),
    [](const testing::TestParamInfo<TPainted>& info) { return std::string(info.param.What); });

}  // namespace

}  // namespace Mivel
