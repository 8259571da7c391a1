// The frames each model drew before both were drawn by one frame, kept in
// tests/data/frames: a run of either model, drawn on every tick or left
// behind and caught up, gives them pixel for pixel at every scale.

#include "display/LineMap.h"
#include "linefile/LineFileReader.h"
#include "tests/display/FrameFixture.h"
#include "tests/traffic/ModelRun.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <tuple>

namespace Mivel {

namespace {

enum class TModelKind { City, LineFile };

void PrintTo(TModelKind kind, std::ostream* os)
{
    *os << (kind == TModelKind::City ? "the city line" : "a line file");
}

// Three lines over the pattern map: a zigzag of 10 trains with stations and
// dwell, a diagonal of 8 under a named colour, and a loop of 6 through both.
const char* const ThreeLines = R"({"mivel": 1, "name": "Three lines", "map": "pattern.png", "lines": [
 {"name": "A", "code": "A", "colour": "#c8102e", "vertices": [[40, 500], [200, 120], [420, 300], [650, 60]],
  "stations": [{"vertex": 0, "name": "Un"}, {"vertex": 1, "name": "Deux"}, {"vertex": 2, "name": "Trois"}, {"vertex": 3, "name": "Quatre"}],
  "trains": 10, "headway": 1, "speed": 120, "dwell": 0.5},
 {"name": "B", "code": "B", "colour": "seagreen", "vertices": [[30, 60], [330, 330], [660, 520]],
  "stations": [{"vertex": 0, "name": "Nord"}, {"vertex": 1, "name": "Centre"}, {"vertex": 2, "name": "Sud"}],
  "trains": 8, "headway": 1.3, "speed": 90},
 {"name": "C", "code": "C", "colour": "#0077cc", "vertices": [[300, 200], [500, 200], [520, 420], [280, 430]], "loop": true,
  "stations": [{"vertex": 0, "name": "Porte"}, {"vertex": 2, "name": "Halle"}],
  "trains": 6, "headway": 2, "speed": 150, "dwell": 0.3}]})";

// The model the references were drawn with: the city line on its own map,
// or the three lines, read from their file as the window reads it.
class TReferenceModel {
public:
    explicit TReferenceModel(TModelKind kind) : Kind(kind)
    {
        if (kind == TModelKind::City)
            return;
        PatternMap().save(Dir.filePath(QStringLiteral("pattern.png")));
        const QString path = Dir.filePath(QStringLiteral("lines.mivel.json"));
        QFile json(path);
        EXPECT_TRUE(json.open(QIODevice::WriteOnly));
        json.write(ThreeLines);
        json.close();
        const TLineFileLoad load = ReadLineFile(path.toStdString());
        EXPECT_TRUE(load.File);
        if (load.File) {
            File = *load.File;
            Map = DrawLinesOnMap(load.Map, File);
        }
    }

    std::unique_ptr<TModelRun> Start() const
    {
        return Kind == TModelKind::City ? CityRun(std::string(MIVEL_MAP_FILE)) : LineFileRun(File, Map);
    }

private:
    TModelKind Kind;
    QTemporaryDir Dir;
    TLineFile File;
    QImage Map;
};

// The frame after the references' run: the scale set before the first tick,
// "Sens" pressed before ticks 700 and 1200, 1,500 ticks, the last 100 of
// them nobody sees when `unseen` is set, then caught up. `clean` is the frame
// before the first tick.
QImage FrameAfterTheRun(TModelRun& run, double scale, bool unseen, QImage& clean)
{
    run.SetScale(scale);
    clean = run.Frame().copy();
    for (std::uint64_t tick = 1; tick <= 1500; ++tick) {
        if (tick == 700 || tick == 1200)
            run.Model().Reverse();
        if (unseen && tick > 1400)
            run.Model().TickUnseen();
        else
            run.Tick();
    }
    if (unseen)
        run.Model().CatchUp();
    return run.Frame().copy();
}

// How `frame` differs from `reference`, whose opaque pixels are what the
// frame holds there and whose transparent ones leave the clean frame; empty
// when it does not.
std::string Differences(const QImage& frame, const QImage& clean, const QImage& reference)
{
    std::ostringstream out;
    if (frame.size() != reference.size() || clean.size() != reference.size()) {
        out << "the frame is " << frame.width() << " x " << frame.height() << ", the reference "
            << reference.width() << " x " << reference.height();
        return out.str();
    }
    long long count = 0;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            const QRgb drawn = reference.pixel(x, y);
            const QRgb expected = qAlpha(drawn) == 255 ? drawn : clean.pixel(x, y);
            const QRgb pixel = frame.pixel(x, y);
            if (pixel == expected)
                continue;
            if (count == 0)
                out << "the first at (" << x << ", " << y << "): " << std::hex << pixel << " where " << expected
                    << " was expected" << (qAlpha(drawn) == 255 ? "" : " (the clean frame's)") << std::dec;
            ++count;
        }
    }
    return count == 0 ? std::string() : std::to_string(count) + " pixels differ; " + out.str();
}

class ReferenceFrame : public testing::TestWithParam<std::tuple<TModelKind, double>> {};

TEST_P(ReferenceFrame, IsDrawnOnEveryTickAndWhenCaughtUp)
{
    const auto [kind, scale] = GetParam();
    const QString name = QStringLiteral("%1-%2.png")
                             .arg(kind == TModelKind::City ? QStringLiteral("city") : QStringLiteral("lines"))
                             .arg(scale);
    const QImage reference =
        QImage(QDir(QStringLiteral(MIVEL_SOURCE_DIR "/tests/data/frames")).filePath(name))
            .convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(reference.isNull()) << name.toStdString();

    const TReferenceModel model(kind);
    for (const bool unseen : {false, true}) {
        SCOPED_TRACE(unseen ? "the last 100 ticks unseen, then caught up" : "drawn on every tick");
        const std::unique_ptr<TModelRun> run = model.Start();
        QImage clean;
        const QImage frame = FrameAfterTheRun(*run, scale, unseen, clean);
        const std::string differences = Differences(frame, clean, reference);
        EXPECT_TRUE(differences.empty()) << "against " << name.toStdString() << ": " << differences;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Frames, ReferenceFrame,
    testing::Combine(testing::Values(TModelKind::City, TModelKind::LineFile), testing::Values(1.0, 1.5, 1.73, 2.37)),
    [](const testing::TestParamInfo<ReferenceFrame::ParamType>& info) {
        std::string scale = QString::number(std::get<1>(info.param)).replace(QLatin1Char('.'), QLatin1Char('_')).toStdString();
        return (std::get<0>(info.param) == TModelKind::City ? "City" : "LineFile") + scale;
    });

}  // namespace

}  // namespace Mivel
