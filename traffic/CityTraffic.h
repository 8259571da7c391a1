#pragma once

#include "traffic/TrafficModel.h"

#include "display/MapFrame.h"
#include "sim/Simulation.h"

#include <string>
#include <utility>

namespace Mivel {

// The city line, whose simulation and frame the main window keeps and
// builds; this runs and describes them.
class TCityTraffic : public TTrafficModel {
public:
    // `mapPath` is where the map was read from.
    TCityTraffic(TSimulation& sim, TMapFrame& frame, std::string mapPath)
        : Sim(sim), Drawn(frame), MapPath(std::move(mapPath))
    {
    }

    void Tick(const TScreen& screen) override;
    void TickUnseen() override;
    void CatchUp() override;
    void Reverse() override;
    const QImage& Frame() const override;
    void SetFrameScale(double scale) override;
    QSize MapSize() const override;
    std::vector<int> RunningTrains() const override;
    std::vector<int> TrainsAt(int x, int y) const override;
    TTrainView Train(int number) const override;
    std::optional<double> Along(int number) const override;
    int LineCount() const override;
    TLineView Line(int index) const override;
    std::uint64_t Ticks() const override;
    QString Summary(int number) const override;
    QStringList Card(int number, int speed) const override;
    TReadouts Readouts() const override;
    std::string Distance() const override;
    int TickInterval() const override;
    QString Name() const override { return {}; }
    QString MapDescription() const override;
    // The city line as a line file of its own, which it never becomes.
    TLineFileSource AsLineFile() const override;

private:
    TSimulation& Sim;
    TMapFrame& Drawn;
    const std::string MapPath;
};

}  // namespace Mivel
