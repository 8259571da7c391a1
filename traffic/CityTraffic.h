#pragma once

#include "traffic/TrafficModel.h"

#include "display/MapFrame.h"
#include "sim/Simulation.h"

namespace Mivel {

// The city line, whose simulation and frame the main window keeps and
// builds; this runs and describes them.
class TCityTraffic : public TTrafficModel {
public:
    TCityTraffic(TSimulation& sim, TMapFrame& frame) : Sim(sim), Drawn(frame) {}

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
    QString Summary(int number) const override;
    QStringList Card(int number, int speed) const override;
    TReadouts Readouts() const override;
    std::string Distance() const override;
    int TickInterval() const override;
    QString Name() const override { return {}; }
    QString MapDescription() const override;

private:
    TSimulation& Sim;
    TMapFrame& Drawn;
};

}  // namespace Mivel
