#pragma once

#include "traffic/TrafficModel.h"

#include "sim/Simulation.h"

#include <functional>
#include <string>

namespace Mivel {

// The city line: its simulation, and its map and frame, which it loads and
// draws itself.
class TCityTraffic : public TTrafficModel {
public:
    // The line built and its trains parked, the map loaded from `mapPath`
    // (when it cannot be, MapError says why and nothing is drawn; with no
    // path, nothing is drawn either). `beep` sounds each of the line's beeps.
    TCityTraffic(const std::string& mapPath, std::function<void()> beep);

    // What the tests compare the drawing with.
    const TSimulation& Simulation() const { return Sim; }
    const TMapFrame& MapFrame() const { return Drawn; }

    void Reverse() override;
    QSize MapSize() const override;
    int TrainCount() const override;
    std::vector<int> RunningTrains() const override;
    int LineCount() const override;
    TLineView Line(int index) const override;
    std::uint64_t Ticks() const override;
    TReadouts Readouts() const override;
    std::string Distance() const override;
    int TickInterval() const override;
    QString Name() const override { return {}; }
    QString MapDescription() const override;
    // The city line as a line file of its own, which it never becomes.
    TLineFileSource AsLineFile() const override;

protected:
    void Move() override;
    void MarkTrains(std::vector<TTrainMark>& marks) const override;
    TTrainView DescribeTrain(int number) const override;
    std::optional<double> TrainAlong(int number) const override;
    QString TrainSummary(int number) const override;
    QStringList TrainCard(int number, int speed) const override;

private:
    TSimulation Sim;
    const std::string MapPath;
};

}  // namespace Mivel
