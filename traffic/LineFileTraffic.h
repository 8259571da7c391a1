#pragma once

#include "traffic/TrafficModel.h"

#include "display/LineFileFrame.h"
#include "line/LineFile.h"
#include "sim/LineFileSimulation.h"

#include <utility>

namespace Mivel {

// The lines of a line file over its map. Trains are numbered across the
// lines in file order: the first line's from 1, the next line's after them.
class TLineFileTraffic : public TTrafficModel {
public:
    // `map` is the picture as read; the lines are drawn on it here. `path`
    // is the file read, if any.
    TLineFileTraffic(TLineFile file, const QImage& map, QString path = {});

    void Tick(const TScreen& screen) override;
    void TickUnseen() override;
    void CatchUp() override;
    void Reverse() override;
    const QImage& Frame() const override { return Drawn.FrameBitmap; }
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
    QString Name() const override;
    QString MapDescription() const override;
    TLineFileSource AsLineFile() const override;

private:
    // The line and index in it of train `number`.
    std::pair<std::size_t, std::size_t> Locate(int number) const;
    // Its name, "Rame3" or "B3".
    QString NameOf(std::size_t line, std::size_t index) const;

    const TLineFile File;
    const QImage Picture;
    const QString Path;
    TLineFileSimulation Sim;
    TLineFileFrame Drawn;
};

}  // namespace Mivel
