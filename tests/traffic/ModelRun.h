#pragma once

#include "display/MapFrame.h"
#include "display/Readouts.h"
#include "line/LineFile.h"
#include "traffic/TrafficModel.h"

#include <QImage>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Mivel {

// A model of either kind as the window runs it, with a screen that receives
// exactly the rectangles its ticks send, when they send them, and its
// frame's tables, which the checks read where the model's interface does not
// go.
class TModelRun {
public:
    TModelRun(std::unique_ptr<TTrafficModel> model, const TMapFrame& tables);
    TModelRun(const TModelRun&) = delete;
    TModelRun& operator=(const TModelRun&) = delete;

    TTrafficModel& Model() const { return *Traffic; }
    const TMapFrame& Tables() const { return Drawn; }
    const QImage& Frame() const { return Traffic->Frame(); }

    // A tick seen: Sent and Shown are what it sent.
    void Tick();
    // Ticks seen until the model has run `ticks`.
    void RunUntil(std::uint64_t ticks);
    // Another scale, and the screen repainted whole, as the window does.
    void SetScale(double scale);

    QImage Screen;
    std::vector<TRect> Sent;
    std::optional<TReadouts> Shown;

private:
    std::unique_ptr<TTrafficModel> Traffic;
    const TMapFrame& Drawn;
    TScreen Out;
};

// The city line over `map`, which it loads from a bitmap file as it loads
// its own.
std::unique_ptr<TModelRun> CityRun(const QImage& map);
// The city line over the map file at `path`.
std::unique_ptr<TModelRun> CityRun(const std::string& path);

// A line file's trains over `mapWithLines`, its picture with the lines drawn
// (see DrawLinesOnMap).
std::unique_ptr<TModelRun> LineFileRun(const TLineFile& file, const QImage& mapWithLines);

// A line of a line file, named by its code, with no stations nor dwell.
TFileLine Line(const char* code, std::uint32_t colour, std::vector<TMapPoint> vertices, int trains, double headway,
               double speed);

// A line file of `lines` over a plain map of the given size.
TLineFile File(int width, int height, std::vector<TFileLine> lines);

}  // namespace Mivel
