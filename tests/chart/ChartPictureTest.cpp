/*
 * Checks the line chart as a raster picture, as SVG and as an image that scrolls, along with its
 * clock labels. A fixture works out where two trains stand at a tick and feeds that to
 * TChartSamples; the drawing code then gets the samples with a geometry, and the tests count
 * pixels or read the SVG back. Each test that observes trains sets the ticks per column first, so
 * that samples and picture divide time alike.
 */
#include "display/chart/ChartImage.h"
#include "display/chart/ChartPicture.h"
#include "display/SelectionRing.h"

#include <QBuffer>
#include <QPainter>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

namespace Mivel {

namespace {

// Two trains back and forth on a line of three stations, the second
// leaving later and stopping for a while: two pieces.
class ChartPicture : public testing::Test {
protected:
    ChartPicture() { Line.Stops = {{0, "Gare"}, {100, "Halles"}, {200, "Parc"}}; }

    // Gives a train's distance along the line, or nothing while it is out. Train 1 is out before
    // tick 150 and from 500 to 559, so it leaves two pieces where train 0 leaves one.
    static std::optional<double> Where(int train, std::uint64_t tick)
    {
        if (train == 1 && (tick < 150 || (tick >= 500 && tick < 560)))
            return std::nullopt;
        // The phase runs from 0 to 2 over 400 ticks, out below 1 and back above it. For train 0,
        // tick 50 gives 0.25 and so 50 along; tick 300 gives 1.5, folded to 0.5, and so 100 on the
        // way back. Train 1 is 70 ticks ahead in phase.
        const double phase = std::fmod((tick + 70.0 * train) / 200.0, 2.0);
        return 200 * (phase < 1 ? phase : 2 - phase);
    }

    void Observe(std::uint64_t from, std::uint64_t to)
    {
        for (std::uint64_t tick = from; tick <= to; ++tick)
            for (int train = 0; train < 2; ++train)
                Samples.Observe(tick, train, Where(train, tick));
    }

    TChartLine Line{QColor(65, 105, 225), 200, false, {}, 2};
    // The count of trains, the length and the loop flag must agree with those in Line, since the
    // two are always drawn together.
    TChartSamples Samples{2, 200, false};
};

// Counts exact matches only, so pixels blended at a smoothed edge do not count. QRect's right and
// bottom lie inside the area, hence the inclusive bounds.
int CountOf(const QImage& picture, const QRect& area, QColor colour)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += picture.pixelColor(x, y) == colour;
    return count;
}

TEST_F(ChartPicture, IsExactlyItsSizeAndOnlyTheTracesTakeTheLinesColour)
{
    const TChartGeometry geometry = WholeRunLayout({640, 300}, 1000, 100, Line.Length);
    Samples.SetTicksPerColumn(geometry.TicksPerColumn);
    Observe(1, 1000);
    for (const int followed : {-1, 1}) {
        SCOPED_TRACE(followed);
        // The namespace is spelled out because inside the test the bare name means the fixture
        // class.
        const QImage picture = Mivel::ChartPicture(geometry, {Line, Samples, followed});
        ASSERT_EQ(picture.size(), QSize(640, 300));
        const QRect plot = geometry.Plot;
        // Half a wide pen's width round the plot may show a trace's edge.
        const QRect traces = plot.adjusted(0, -2, 0, 2);
        // More pixels than the plot has columns, so the traces really cross it. The equal counts
        // after it show that no pixel outside that area has the line's colour.
        EXPECT_GT(CountOf(picture, traces, Line.Colour), plot.width());
        EXPECT_EQ(CountOf(picture, picture.rect(), Line.Colour), CountOf(picture, traces, Line.Colour));
        // The ring's colour must be plentiful when train 1 is followed, and must not be when -1
        // follows none.
        EXPECT_EQ(CountOf(picture, picture.rect(), SelectionRingColour()) > plot.width(), followed == 1);
        // A station is a grey line across the plot, under the traces.
        const int halles = static_cast<int>(std::floor(geometry.Y(100)));
        // Three quarters of the row is enough, because the traces cover the station's line where
        // they cross it.
        EXPECT_GT(CountOf(picture, QRect(plot.left(), halles, plot.width(), 1), QColor(168, 168, 168)),
                  plot.width() * 3 / 4);
    }
}

TEST_F(ChartPicture, AsVectorsEachPieceOfATraceIsAPathAndNothingIsAPicture)
{
    const TChartGeometry geometry = WholeRunLayout({640, 300}, 1000, 100, Line.Length);
    Samples.SetTicksPerColumn(geometry.TicksPerColumn);
    Observe(1, 1000);
    int pieces = 0;
    // Each point not joined to the one before starts a piece: one for train 0 and two for train 1.
    for (int train = 0; train < 2; ++train)
        for (const TChartPoint& point : Samples.Points(train))
            pieces += !point.Joined;
    ASSERT_EQ(pieces, 3);

    QByteArray svg;
    QBuffer buffer(&svg);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
    ASSERT_TRUE(WriteChartSvg(geometry, {Line, Samples}, buffer));
    QXmlStreamReader reader(svg);
    QString stroke;
    int paths = 0;
    int pictures = 0;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        // The pen's colour stands on the enclosing group rather than on the path, so the last
        // group's stroke is kept and used to tell the traces from other paths.
        if (reader.name() == QLatin1String("g"))
            stroke = reader.attributes().value("stroke").toString();
        paths += reader.name() == QLatin1String("path") && stroke == Line.Colour.name();
        pictures += reader.name() == QLatin1String("image");
    }
    ASSERT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    EXPECT_EQ(paths, pieces);
    EXPECT_EQ(pictures, 0);
}

TEST_F(ChartPicture, TheImageThatScrollsShowsWhatDrawingItAfreshWould)
{
    Samples.SetTicksPerColumn(2.5);
    Observe(1, 300);
    TChartImage scrolled;
    scrolled.Redraw({400, 180}, 1, 100, {Line, Samples, 0}, 300);
    // A column or a few at a time, as ticks come one by one or several to
    // a timer event.
    std::uint64_t latest = 300;
    while (latest < 1400) {
        // Up to tick 900 many steps stay within a column of 2.5 ticks; after that, 7 ticks move on
        // two or three columns at once. The last step ends at tick 1404.
        const std::uint64_t next = latest + (latest < 900 ? 1 : 7);
        Observe(latest + 1, next);
        latest = next;
        scrolled.Advance({Line, Samples, 0}, latest);
    }
    TChartImage fresh;
    fresh.Redraw({400, 180}, 1, 100, {Line, Samples, 0}, latest);
    // The two images can only match pixel for pixel if they start at the same column, so this
    // tells a scrolling error from a drawing one.
    EXPECT_EQ(scrolled.Geometry().OriginColumn, fresh.Geometry().OriginColumn);
    const QImage& image = scrolled.Image();
    int differ = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            differ += image.pixel(x, y) != fresh.Image().pixel(x, y);
    EXPECT_EQ(differ, 0);
}

TEST_F(ChartPicture, AsItScrollsEachTimeIsShownWholeOrNotAtAll)
{
    // A time every 5 s, 200 columns apart: each in turn comes in at the
    // right edge and goes out at the left one.
    Samples.SetTicksPerColumn(2.5);
    Observe(1, 300);
    TChartImage chart;
    chart.Redraw({400, 180}, 1, 100, {Line, Samples, 0}, 300);
    const TChartGeometry& geometry = chart.Geometry();
    // Under the ticks, only the labels' text is drawn on the background.
    const QRect labels(geometry.Plot.left(), geometry.Plot.bottom() + 6, geometry.Size.width() - geometry.Plot.left(),
                       geometry.Size.height() - geometry.Plot.bottom() - 6);
    // Ink is whatever is not pure white, so the blended edges of the letters count too.
    const auto ink = [&](int left, int width) {
        return labels.height() * width - CountOf(chart.Image(), QRect(left, labels.top(), width, labels.height()),
                                                 Qt::white);
    };
    // These 1200 ticks are 480 columns, more than the image's width of 400, so a time shown at the
    // start has scrolled out before the end.
    for (std::uint64_t latest = 301; latest <= 1500; ++latest) {
        Observe(latest, latest);
        chart.Advance({Line, Samples, 0}, latest);
        SCOPED_TRACE(latest);
        ASSERT_GT(ink(labels.left(), labels.width()), 0) << "a time is shown";
        // Two blank columns at either edge mean that no label is being cut there.
        ASSERT_EQ(ink(labels.left(), 2), 0) << "a time cut at the left edge";
        ASSERT_EQ(ink(labels.right() - 1, 2), 0) << "a time cut at the right edge";
    }
}

TEST(ChartClock, ReadsAsAWatchDoesPastMidnightToo)
{
    const struct {
        double Seconds;
        // Minutes are cut off, not rounded, so 59.9 seconds still reads 00:00. Hours wrap at 24:
        // 25:10 reads 01:10.
        const char* Text;
    } cases[] = {{0, "00:00"}, {59.9, "00:00"}, {7 * 3600 + 5 * 60, "07:05"}, {23 * 3600 + 59 * 60 + 59, "23:59"},
                 {25 * 3600 + 10 * 60, "01:10"}, {47 * 3600 + 59 * 60, "23:59"}};
    for (const auto& c : cases)
        EXPECT_EQ(ChartClockText(c.Seconds), c.Text) << c.Seconds;
}

TEST_F(ChartPicture, AClockedChartMarksTheClocksWholeMinutes)
{
    // Two minutes from 08:59:30: a running-time chart marks every 30 s from
    // tick 0; a clocked one, 09:00 and 09:01, half a minute in.
    const auto marked = [&](std::optional<double> clock) {
        const TChartGeometry geometry = WholeRunLayout({640, 300}, 12000, 100, Line.Length, clock);
        const QImage picture = Mivel::ChartPicture(geometry, {Line, Samples});
        std::vector<double> ticks;
        // Two rows below the plot, the axis marks are the only grey met, clear of the station
        // lines inside it.
        const int y = geometry.Plot.bottom() + 2;
        for (int x = geometry.Plot.left(); x < geometry.Plot.left() + geometry.Plot.width(); ++x)
            if (picture.pixelColor(x, y) == QColor(168, 168, 168))
                ticks.push_back(std::round(geometry.TickAt(x) / 100) * 100);
        return ticks;
    };
    EXPECT_EQ(marked(std::nullopt), (std::vector<double>{0, 3000, 6000, 9000, 12000}));
    // From 08:59:30 it is 30 s to 09:00, which at 100 ticks a second is tick 3000; 09:01 comes
    // 6000 ticks later.
    EXPECT_EQ(marked(8 * 3600 + 59 * 60 + 30), (std::vector<double>{3000, 9000}));
}

}  // namespace

}  // namespace Mivel
