#include "app/chart/TimeDistanceChart.h"
#include "app/follow/FollowedTrain.h"
#include "app/Unit1.h"
#include "display/chart/ChartHitTest.h"
#include "display/SelectionRing.h"
#include "tests/app/TestMap.h"
#include "tests/app/WindowAccess.h"
#include "tests/support/LineFileFixtures.h"
#include "traffic/ChartRecorder.h"
#include "traffic/Traffic.h"

#include "app/PaintBox.h"

#include <QComboBox>
#include <QHelpEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cmath>

namespace Mivel {

namespace {

// The window on a test map, shown, its timer stopped so that the test alone
// runs the ticks.
class ChartWindow : public testing::Test {
protected:
    ChartWindow()
    {
        Form.Button3->click();
        Form.show();
        // The keys are the window's shortcuts: they work once it is active,
        // which a window manager makes it when it will.
        Form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Form));
    }

    TTimeDistanceChart& Chart() { return *Form.findChild<TTimeDistanceChart*>(); }

    void Tick(int events)
    {
        for (int i = 0; i < events; ++i)
            Form.Timer1Timer();
    }

    // Once shown, the chart is drawn when the window system has laid the
    // window out again.
    void PressG()
    {
        QTest::keyClick(&Form, Qt::Key_G);
        QCoreApplication::processEvents();
        if (Chart().isVisible()) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return Chart().Image().size() == Chart().size(); }, 5000));
        }
    }

    // Where the pointer finds train `train` of the line shown alone, in the
    // chart's own pixels: the last point of its trace that no other trace
    // comes near.
    std::optional<QPoint> AloneOnItsTrace(int train)
    {
        const TChartGeometry& geometry = Chart().Geometry();
        const TChartSamples& samples = Chart().Recorder().Samples(Chart().ShownLine());
        const std::deque<TChartPoint>& points = samples.Points(train);
        for (auto point = points.rbegin(); point != points.rend(); ++point) {
            const QPointF at(geometry.X(static_cast<double>(point->Tick)), geometry.Y(point->Along));
            if (!geometry.Plot.adjusted(8, 8, -8, -8).contains(at.toPoint()))
                continue;
            const std::vector<TChartHit> hits = TracesAt(geometry, samples, at, 8 * geometry.Scale);
            if (hits.size() == 1 && hits.front().Train == train)
                return (at / geometry.Scale).toPoint();
        }
        return std::nullopt;
    }

    // Turns the wheel over the chart by `eighths` of a degree.
    void Wheel(int eighths)
    {
        const QPointF at(Chart().width() / 2.0, Chart().height() / 2.0);
        QWheelEvent event(at, Chart().mapToGlobal(at), {}, {0, eighths}, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&Chart(), &event);
    }

    QString ToolTipAt(QPoint at)
    {
        QToolTip::hideText();
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
        QHelpEvent event(QEvent::ToolTip, at, Chart().mapToGlobal(at));
        QCoreApplication::sendEvent(&Chart(), &event);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }

    TTestMap Map;
    TForm1 Form{Map.Path()};
};

TEST_F(ChartWindow, GShowsTheChartUnderTheMapAndHidesItAgain)
{
    ASSERT_TRUE(Chart().isHidden());
    const QSize window = Form.size();
    const QRect map = Form.PaintBox1->geometry();
    Tick(200);

    PressG();
    ASSERT_TRUE(Chart().isVisible());
    EXPECT_EQ(Chart().accessibleName(), "Time–distance chart");
    EXPECT_EQ(Chart().accessibleDescription().toStdString(),
              "The metro line over the last 60 s of running time. 2 trains run.");
    EXPECT_EQ(Chart().geometry(), QRect(Form.PaintBox1->x(), Form.PaintBox1->geometry().bottom() + 13,
                                        Form.PaintBox1->width(), TTimeDistanceChart::DesignHeight));
    // The window grows by the chart where the screen has room; where it has
    // not, the map shares the room with the chart, and all stays in view.
    const int band = TTimeDistanceChart::DesignHeight + 12;
    const QSize room = Form.screen()->availableGeometry().size() - (Form.frameGeometry().size() - Form.size());
    if (window.height() + band <= room.height()) {
        EXPECT_EQ(Form.size(), window + QSize(0, band));
        EXPECT_EQ(Form.PaintBox1->geometry(), map);
    } else {
        EXPECT_LT(Form.View().WindowScale, 1);
        EXPECT_LE(Form.height(), room.height());
    }

    // The line editor hides it while it edits, and gives it back. Under a
    // window manager the window shrinks when the manager has answered.
    const auto shrunkBack = [&] { return QTest::qWaitFor([&] { return Form.size() == window; }, 5000); };
    Chart().SetSuspended(true);
    EXPECT_TRUE(Chart().isHidden());
    EXPECT_TRUE(shrunkBack());
    EXPECT_EQ(Form.size(), window);
    Chart().SetSuspended(false);
    EXPECT_TRUE(Chart().isVisible());

    PressG();
    EXPECT_TRUE(Chart().isHidden());
    EXPECT_TRUE(shrunkBack());
    EXPECT_EQ(Form.size(), window);
    EXPECT_EQ(Form.PaintBox1->geometry(), map);
    EXPECT_EQ(Form.View().WindowScale, 1);
}

TEST_F(ChartWindow, TheSpanIsAMinuteATimesTheSpeedTimesWhatTheWheelSets)
{
    PressG();
    const auto columnsShown = [&] {
        return Chart().Geometry().Plot.width() * Chart().Recorder().Samples(0).TicksPerColumn() / 100;
    };
    for (const int speed : SpeedSteps) {
        SCOPED_TRACE(speed);
        ASSERT_TRUE(SpeedOf(Form).Set(speed));
        EXPECT_EQ(Chart().SpanSeconds(), 60.0 * speed);
        EXPECT_NEAR(columnsShown(), 60.0 * speed, 1e-9 * speed);
    }
    ASSERT_TRUE(SpeedOf(Form).Set(1));
    Wheel(120);  // away: less time
    EXPECT_EQ(Chart().SpanSeconds(), 45);
    ASSERT_TRUE(SpeedOf(Form).Set(8));
    EXPECT_EQ(Chart().SpanSeconds(), 360);
    Wheel(-120);
    Wheel(-60);  // half a notch of a fine wheel...
    Wheel(-60);  // ...and the other half
    EXPECT_EQ(Chart().SpanSeconds(), 720);
    EXPECT_NEAR(columnsShown(), 720, 1e-6);
    EXPECT_NE(Chart().accessibleDescription().indexOf("the last 12 min of running time"), -1)
        << Chart().accessibleDescription().toStdString();
}

TEST_F(ChartWindow, TimeUnseenIsChartedWhenTheWindowIsSeenAgain)
{
    PressG();
    ASSERT_TRUE(SpeedOf(Form).Set(4));
    Tick(100);
    Form.showMinimized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return SightOf(Form).OutOfSight(); }, 5000));
    const QImage before = Chart().Image();
    Tick(1500);
    EXPECT_EQ(Chart().Image(), before) << "nothing is drawn unseen";
    Form.showNormal();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !SightOf(Form).OutOfSight(); }, 5000));
    QCoreApplication::processEvents();

    // Every column of the unseen time has its point of train 1, to now.
    const TChartSamples& samples = Chart().Recorder().Samples(0);
    const std::deque<TChartPoint>& points = samples.Points(0);
    const std::uint64_t now = Form.Traffic().Trains()->Ticks();
    ASSERT_EQ(now, 6400u);
    ASSERT_FALSE(points.empty());
    EXPECT_EQ(points.back().Tick, now);
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (points[i].Tick > 400) {
            EXPECT_EQ(samples.Column(points[i].Tick), samples.Column(points[i - 1].Tick) + 1) << points[i].Tick;
        }
    }

    // And the picture shows them as drawing it afresh would.
    TChartImage fresh;
    fresh.Redraw(Chart().Image().size(), Chart().Geometry().Scale, 100,
                 {Chart().Recorder().Line(0), samples, -1}, now);
    EXPECT_EQ(Chart().Image(), fresh.Image());
}

TEST_F(ChartWindow, APointerOnATraceTellsItsTrainAndAClickFollowsIt)
{
    // The last 7.5 s: trains leaving 0.9 s apart are far apart on the chart.
    PressG();
    Wheel(4 * 120);
    ASSERT_EQ(Chart().SpanSeconds(), 7.5);
    Tick(500);
    const std::optional<QPoint> onTrain3 = AloneOnItsTrace(2);
    ASSERT_TRUE(onTrain3);
    const QString tip = ToolTipAt(*onTrain3);
    EXPECT_TRUE(tip.startsWith("Rame3 at ")) << tip.toStdString();
    EXPECT_TRUE(tip.endsWith(" along the line")) << tip.toStdString();
    EXPECT_NE(ToolTipAt({4, Chart().height() / 2}).indexOf("G shows or hides the chart"), -1);

    QTest::mouseClick(&Chart(), Qt::LeftButton, {}, *onTrain3);
    EXPECT_EQ(FollowOf(Form).Selection.Selected(), 3);
    // Its trace stands out in the ring's colour.
    bool ringColour = false;
    const QImage& image = Chart().Image();
    for (int y = 0; y < image.height() && !ringColour; ++y)
        for (int x = 0; x < image.width() && !ringColour; ++x)
            ringColour = image.pixelColor(x, y) == SelectionRingColour();
    EXPECT_TRUE(ringColour);

    // Away from every trace, a click stops following, as on the map.
    QTest::mouseClick(&Chart(), Qt::LeftButton, {}, {Chart().width() - 2, 2});
    EXPECT_EQ(FollowOf(Form).Selection.Selected(), 0);
}

// A network with a clock: the chart's times are the clock's, and a line with
// trips shows what its timetable has in store; a headway line beside it
// has nothing in store.
TEST_F(ChartWindow, ItsTextsTellTheClocksTimeWhereTheNetworkKeepsOne)
{
    QTemporaryDir dir;
    const std::string path = WriteTestFile(dir.path(), "clock.mivel.json", QByteArray::fromStdString(R"(
        {"mivel": 2, "name": "T", "size": [800, 500], "clock": "8:00:00", "lines": [
        {"name": "Nord", "code": "N", "vertices": [[10, 10], [790, 490]],
         "stations": [{"vertex": 0, "name": "A"}, {"vertex": 1, "name": "B"}],
         "trips": [{"stops": [[0, "8:00:00", "8:00:00"], [1, "8:00:30", "8:00:30"]]}]},
        {"name": "Est", "code": "E", "vertices": [[10, 490], [790, 10]], "trains": 2}]})"));
    PressG();
    RunLineFile(Form, ReadLineFile(path));
    Tick(500);
    QCoreApplication::processEvents();
    const struct {
        int Line;
        const char* Help;
        const char* Description;
    } cases[] = {
        {0, "against the time of day, now three quarters across, and right of it, paler, what the timetable has in store",
         "Nord over the last 60 s by the clock, and what its timetable has in store."},
        {1, "against the time of day, now at the right.", "Est over the last 60 s by the clock."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Line);
        Chart().ShowLine(c.Line);
        EXPECT_NE(ToolTipAt({4, Chart().height() / 2}).indexOf(c.Help), -1);
        EXPECT_TRUE(Chart().accessibleDescription().startsWith(c.Description))
            << Chart().accessibleDescription().toStdString();
    }
    Chart().ShowLine(0);
    const std::optional<QPoint> onTrip = AloneOnItsTrace(0);
    ASSERT_TRUE(onTrip);
    const QString tip = ToolTipAt(*onTrip);
    EXPECT_TRUE(QRegularExpression("^N1 at 08:00:0[0-5], ").match(tip).hasMatch()) << tip.toStdString();
}

TEST_F(ChartWindow, ALineFileOfSeveralLinesHasAChooserAndFollowingShowsTheTrainsLine)
{
    QTemporaryDir dir;
    const std::string path = WriteTestFile(dir.path(), "two.mivel.json", QByteArray::fromStdString(FileOfLines(R"(
        {"name": "Nord", "code": "N", "vertices": [[10, 10], [90, 70]], "trains": 3},
        {"name": "Est", "code": "E", "vertices": [[10, 70], [90, 10]], "trains": 4, "colour": "orange"})")));
    PressG();
    EXPECT_TRUE(Chart().findChild<QComboBox*>()->isHidden()) << "the city line is one line";
    RunLineFile(Form, ReadLineFile(path));
    Form.Button3->click();
    Tick(300);

    QComboBox* chooser = Chart().findChild<QComboBox*>();
    ASSERT_TRUE(chooser->isVisible());
    ASSERT_EQ(chooser->count(), 2);
    EXPECT_EQ(chooser->itemText(1), "E · Est");
    EXPECT_EQ(Chart().ShownLine(), 0);
    // Line E's trains are numbered after line N's three.
    FollowOf(Form).Selection.ClickAmong({5});
    EXPECT_EQ(Chart().ShownLine(), 1);
    EXPECT_EQ(chooser->currentIndex(), 1);
    EXPECT_TRUE(Chart().accessibleDescription().startsWith("Est over the last 60 s"));

    chooser->activated(0);
    EXPECT_EQ(Chart().ShownLine(), 0);
    // The city line again: one line, no chooser.
    QTest::keyClick(&Form, Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Chart().Recorder().LineCount(), 1);
    EXPECT_TRUE(chooser->isHidden());
}

// A window as wide as a 1,920-pixel screen shows the chart beside a tall
// map, which keeps the window's height, and under a wide one, as wide as it:
// either way the map and the chart take the width the column leaves.
TEST_F(ChartWindow, OnAWideWindowTheChartStandsBesideATallMapAndUnderAWideOne)
{
    const struct {
        const char* Size;
        bool Beside;
    } cases[] = {{R"("size": [900, 1800])", true}, {R"("size": [3000, 1000])", false}};
    QTemporaryDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Size);
        RunLineFile(Form, ReadLineFile(WriteTestFile(dir.path(), "map.mivel.json",
                                                     QByteArray::fromStdString(OneLineFile(TwoVertices, c.Size)))));
        if (Chart().isHidden())
            PressG();
        Form.resize(1920, 1080);
        ASSERT_TRUE(QTest::qWaitFor([&] { return Chart().Image().size() == Chart().size(); }, 5000));
        const QRect map = Form.PaintBox1->geometry();
        const QRect chart = Chart().geometry();
        const int column = Form.Panel1->x();
        EXPECT_LT(std::max(map.right(), chart.right()), column);
        if (c.Beside) {
            EXPECT_EQ(chart.left(), map.right() + 13);
            EXPECT_EQ(chart.top(), map.top());
            EXPECT_EQ(chart.height(), map.height());
            EXPECT_GE(map.height(), 1080 - 40);
            EXPECT_GE(chart.width(), 694);
            EXPECT_GE(chart.right(), column - 20);
        } else {
            EXPECT_EQ(chart.top(), map.bottom() + 13);
            EXPECT_EQ(chart.width(), map.width());
            EXPECT_EQ(chart.height(), TTimeDistanceChart::DesignHeight);
            EXPECT_GE(map.width(), column - 40);
        }
    }
    // Smaller again, the window shows the chart under the map.
    Form.resize(862, 607);
    QCoreApplication::processEvents();
    EXPECT_EQ(Chart().y(), Form.PaintBox1->geometry().bottom() + 13);
}

}  // namespace

}  // namespace Mivel
