#pragma once

#include "traffic/TrafficModel.h"

namespace Mivel {

class TEditCanvas;
class TEditDocument;

// What runs while a line file is edited: nothing moves and no train runs;
// the frame is the map being edited. The window shows, scales and lays it
// out as it does any map.
class TEditTraffic : public TTrafficModel {
public:
    TEditTraffic(const TEditDocument& document, TEditCanvas& canvas) : Document(document), Canvas(canvas) {}

    void Tick(const TScreen&) override {}
    void TickUnseen() override {}
    void CatchUp() override {}
    void Reverse() override {}
    const QImage& Frame() const override;
    void SetFrameScale(double scale) override;
    QSize MapSize() const override;
    std::vector<int> RunningTrains() const override { return {}; }
    std::vector<int> TrainsAt(int, int) const override { return {}; }
    TTrainView Train(int) const override { return {}; }
    std::optional<double> Along(int) const override { return std::nullopt; }
    int LineCount() const override;
    TLineView Line(int index) const override;
    std::uint64_t Ticks() const override { return 0; }
    QString Summary(int) const override { return {}; }
    QStringList Card(int, int) const override { return {}; }
    TReadouts Readouts() const override { return {}; }
    std::string Distance() const override { return {}; }
    int TickInterval() const override;
    QString Name() const override;
    QString MapDescription() const override;
    TLineFileSource AsLineFile() const override;

private:
    const TEditDocument& Document;
    TEditCanvas& Canvas;
};

}  // namespace Mivel
