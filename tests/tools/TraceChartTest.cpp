/*
 * Runs the trace tool with --chart and judges the chart it leaves behind by its size, its pixels,
 * its SVG elements or its absence. Each test builds a command line from paths in the fixture's
 * temporary folder, hands it to RunTrace, checks the exit status first and only then opens the
 * file. Line colours serve as markers: a trace counts as drawn when a pixel, or an SVG group's
 * stroke, has exactly its line's colour. Runs without --line chart the built-in city line, the
 * others a line file written for the test.
 */
#include "tests/support/LineFileFixtures.h"
#include "tests/tools/TraceRun.h"
#include "tools/trace/TraceOptions.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace Mivel {

namespace {

// Line A back and forth with stations, in green; line B a loop, in navy.
const char* const TwoLines = R"({"mivel": 1, "name": "Two", "size": [120, 120], "lines": [
    {"name": "Aller", "code": "A", "vertices": [[10, 10], [40, 50], [40, 110]], "colour": "#20a040",
     "stations": [{"vertex": 0, "name": "Haut"}, {"vertex": 2, "name": "Bas"}], "trains": 3, "dwell": 0.3},
    {"name": "Boucle", "code": "B", "vertices": [[10, 100], [110, 100], [110, 10]], "loop": true,
     "trains": 4, "headway": 0.5, "speed": 150, "colour": "navy"}]})";

// googletest builds a new fixture for each test, so charts never pass from one test to another.
// Within a test the cases share the folder, and a later case writes over the chart of an earlier
// one.
class TraceChart : public testing::Test {
protected:
    QTemporaryDir Dir;

    std::string Path(const char* name) const { return (Dir.path() + "/" + name).toStdString(); }
    std::string LineFile() const { return WriteTestFile(Dir.path(), "two.mivel.json", TwoLines); }

    // A file that cannot be opened reads as empty bytes, so a missing chart shows up as a failed
    // comparison or an XML error in the test that asked for it.
    QByteArray Read(const char* name) const
    {
        QFile file(QString::fromStdString(Path(name)));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

// The match is exact, with no tolerance: a blended pixel at the edge of a stroke does not count,
// so at least one pixel must carry the pure colour.
bool Shows(const QImage& picture, QColor colour)
{
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixelColor(x, y) == colour)
                return true;
    return false;
}

TEST_F(TraceChart, DrawsAPngOfTheSizeAskedTheSameEachTime)
{
    // With no --chart-size the chart is 1200 x 600. The last case also shows that a capital X
    // parts width from height, and that a chart may be far taller than wide.
    const struct {
        std::string Size;
        QSize Expected;
    } cases[] = {{"", {1200, 600}}, {" --chart-size 640x300", {640, 300}}, {" --chart-size 200X8000", {200, 8000}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Size);
        for (const char* name : {"one.png", "two.png"}) {
            const TraceRun run = RunTrace("--ticks 3000 --sens 1400 --readouts --chart " + Path(name) + c.Size);
            ASSERT_EQ(run.status, 0) << run.err;
        }
        const QImage chart(QString::fromStdString(Path("one.png")));
        EXPECT_EQ(chart.size(), c.Expected);
        EXPECT_TRUE(Shows(chart, QColor(0xd0, 0x20, 0x2e))) << "the city line's red";
        // The files are compared byte for byte, not as pictures, so anything that varies between
        // runs, such as a time stored in the PNG, would fail here.
        EXPECT_EQ(Read("one.png"), Read("two.png"));
    }
}

TEST_F(TraceChart, ChartsTheLineItsCodeNamesOrElseTheFirst)
{
    // Each case looks for one line's colour and for the absence of the other's, which proves that
    // a single line is charted. Qt::darkBlue is the same (0, 0, 128) as the navy of line B.
    const std::string file = LineFile();
    const struct {
        std::string Line;
        QColor Shown;
        QColor NotShown;
    } cases[] = {{"", {0x20, 0xa0, 0x40}, Qt::darkBlue}, {" --chart-line A", {0x20, 0xa0, 0x40}, QColor(0, 0, 128)},
                 {" --chart-line B", QColor(0, 0, 128), {0x20, 0xa0, 0x40}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Line);
        const TraceRun run = RunTrace("--line " + ShellQuoted(file) + " --ticks 2000 --readouts --chart "
                                      + Path("lines.png") + " --chart-size 400x300" + c.Line);
        ASSERT_EQ(run.status, 0) << run.err;
        const QImage chart(QString::fromStdString(Path("lines.png")));
        EXPECT_TRUE(Shows(chart, c.Shown));
        EXPECT_FALSE(Shows(chart, c.NotShown));
    }
}

// As the window's chart: what has run up to three quarters across, in the
// line's colour, and what the timetable has in store after, paler.
TEST_F(TraceChart, ALineWithTripsShowsWhatIsToComeRightOfTheRunsEnd)
{
    const std::string file = WriteTestFile(Dir.path(), "trips.mivel.json", R"({"mivel": 2, "name": "T",
        "size": [120, 120], "clock": "7:00:00", "lines": [
        {"name": "Aller", "code": "A", "vertices": [[10, 10], [40, 50], [40, 110]], "colour": "#20a040",
         "stations": [{"vertex": 0, "name": "Haut"}, {"vertex": 2, "name": "Bas"}], "trips": [
            {"stops": [[0, "7:00:00", "7:00:00"], [1, "7:00:40", "7:00:40"]]},
            {"stops": [[1, "7:00:05", "7:00:05"], [0, "7:00:45", "7:00:50"]]}]}]})");
    const TraceRun run = RunTrace("--line " + ShellQuoted(file) + " --ticks 2000 --readouts --chart "
                                  + Path("trips.png") + " --chart-size 400x300");
    ASSERT_EQ(run.status, 0) << run.err;
    const QImage chart(QString::fromStdString(Path("trips.png")));
    const QColor colour(0x20, 0xa0, 0x40);
    // One part of the line's colour to two parts of white, 510 being twice 255: (32, 160, 64)
    // becomes (180, 223, 191). The divisions drop the remainder, and the search below needs the
    // very same rounding.
    const QColor pale((colour.red() + 510) / 3, (colour.green() + 510) / 3, (colour.blue() + 510) / 3);
    // Both start at values no pixel can give, -1 and the width, so that a colour never found is
    // caught by the assertions after the loop.
    int lastRun = -1;
    int firstToCome = chart.width();
    for (int y = 0; y < chart.height(); ++y)
        for (int x = 0; x < chart.width(); ++x) {
            if (chart.pixelColor(x, y) == colour)
                lastRun = std::max(lastRun, x);
            if (chart.pixelColor(x, y) == pale)
                firstToCome = std::min(firstToCome, x);
        }
    ASSERT_GE(lastRun, 0);
    ASSERT_LT(firstToCome, chart.width()) << "nothing to come is drawn";
    // The two colours may not share a column: the last pure pixel lies left of the first pale one,
    // and the pale part starts in the right half, beyond x = 200 of 400.
    EXPECT_LT(lastRun, firstToCome);
    EXPECT_GT(firstToCome, chart.width() / 2);
}

TEST_F(TraceChart, DrawsAnSvgOfAPathForEachPieceOfEachTraceAndNoPicture)
{
    const TraceRun run = RunTrace("--line " + ShellQuoted(LineFile()) + " --ticks 1500 --readouts --chart-line B --chart "
                                  + Path("loop.svg"));
    ASSERT_EQ(run.status, 0) << run.err;
    QXmlStreamReader svg(Read("loop.svg"));
    QString stroke;
    int paths = 0;
    int pictures = 0;
    // atEnd() is also true once the XML is broken, so the loop stops either way and hasError()
    // afterwards tells the two apart.
    while (!svg.atEnd()) {
        if (svg.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (svg.name() == QLatin1String("svg")) {
            EXPECT_EQ(svg.attributes().value("viewBox"), QLatin1String("0 0 1200 600"));
        }
        // The colour stands on the group, not on its paths, so the latest group's stroke is kept
        // for the paths that follow. A group without the attribute leaves an empty string, and its
        // paths are not counted.
        if (svg.name() == QLatin1String("g"))
            stroke = svg.attributes().value("stroke").toString();
        paths += svg.name() == QLatin1String("path") && stroke == "#000080";
        pictures += svg.name() == QLatin1String("image");
    }
    ASSERT_FALSE(svg.hasError()) << svg.errorString().toStdString();
    // Four trains, 1.5 map pixels a tick round a loop of 334: each round
    // in 223 ticks, five or six times.
    EXPECT_GE(paths, 4 * 6);
    EXPECT_EQ(pictures, 0);
}

TEST_F(TraceChart, RefusesWhatItCannotChartAndWritesNothing)
{
    // An unknown line code is a mistake in the arguments and ends with status 2; a chart that
    // cannot be created ends with status 1 and the system's reason.
    const std::string file = LineFile();
    const struct {
        std::string Arguments;
        int Status;
        std::string Error;
    } cases[] = {
        {"--line " + ShellQuoted(file) + " --chart-line C --chart " + Path("c.png"), 2,
         "mivel-trace: --chart-line C: the line file has no line C\n"},
        {"--chart " + Path("missing/c.png"), 1,
         "mivel-trace: chart \"" + Path("missing/c.png") + "\": No such file or directory\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Arguments);
        const TraceRun run = RunTrace(c.Arguments);
        EXPECT_EQ(run.status, c.Status);
        EXPECT_EQ(run.err, c.Error);
        EXPECT_EQ(run.out, "");
        EXPECT_FALSE(QFile::exists(QString::fromStdString(Path("c.png"))));
    }
}

}  // namespace

}  // namespace Mivel
