/*
 * Runs a traffic model tick by tick as a window would, but keeps what the ticks send so that tests
 * can look at it. Screen changes only through the rectangles sent, so an area the model redraws
 * without sending it stays stale there and differs from the model's frame. The factories build a
 * model, take a reference to its frame tables, then hand both to a TModelRun, which owns the model
 * from then on.
 */
#include "tests/traffic/ModelRun.h"

#include "tests/display/FrameFixture.h"
#include "traffic/CityTraffic.h"
#include "traffic/LineFileTraffic.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <utility>

namespace Mivel {

namespace {

// A line file's model with its frame's tables open to the checks, as the
// city line's are.
class TOpenLineFileTraffic : public TLineFileTraffic {
public:
    using TLineFileTraffic::TLineFileTraffic;
    const TMapFrame& MapFrame() const { return Drawn; }
};

}  // namespace

// Screen is declared before Traffic, so its copy is taken while `model` still holds the model; the
// other order would read a moved-from pointer.
TModelRun::TModelRun(std::unique_ptr<TTrafficModel> model, const TMapFrame& tables)
    : Screen(model->Frame().copy()), Traffic(std::move(model)), Drawn(tables),
      Out{[this](const TRect& area) {
              Sent.push_back(area);
              CopyArea(Screen, Traffic->Frame(), area);
          },
          [this](const TReadouts& readouts) { Shown = readouts; }}
{
}

void TModelRun::Tick()
{
    // Cleared first, so after RunUntil both hold the last tick's output alone, and Shown is empty
    // if that tick sent no readouts.
    Sent.clear();
    Shown.reset();
    Traffic->Tick(Out);
}

void TModelRun::RunUntil(std::uint64_t ticks)
{
    while (Traffic->Ticks() < ticks)
        Tick();
}

void TModelRun::SetScale(double scale)
{
    Traffic->SetFrameScale(scale);
    Screen = Traffic->Frame().copy();
}

std::unique_ptr<TModelRun> CityRun(const QImage& map)
{
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("map.bmp"));
    EXPECT_TRUE(map.save(path, "BMP"));
    return CityRun(path.toStdString());
}

std::unique_ptr<TModelRun> CityRun(const std::string& path)
{
    auto city = std::make_unique<TCityTraffic>(path, std::function<void()>());
    EXPECT_EQ(city->MapError(), "") << path;
    // Taken before the move; moving the pointer leaves the model where it is, so the reference
    // stays good as long as the run lives.
    const TMapFrame& tables = city->MapFrame();
    return std::make_unique<TModelRun>(std::move(city), tables);
}

std::unique_ptr<TModelRun> LineFileRun(const TLineFile& file, const QImage& mapWithLines)
{
    auto lines = std::make_unique<TOpenLineFileTraffic>(file, mapWithLines);
    const TMapFrame& tables = lines->MapFrame();
    return std::make_unique<TModelRun>(std::move(lines), tables);
}

TFileLine Line(const char* code, std::uint32_t colour, std::vector<TMapPoint> vertices, int trains, double headway,
               double speed)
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

}  // namespace Mivel
