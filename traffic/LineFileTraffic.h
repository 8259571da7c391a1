#pragma once

#include "traffic/TrafficModel.h"

#include "display/LineMapLayout.h"
#include "display/ScaledLineMaps.h"
#include "line/LineFile.h"
#include "sim/LineFileSimulation.h"

#include <optional>
#include <utility>
#include <vector>

namespace Mivel {

// The lines of a line file over its map. Trains are numbered across the
// lines in file order: the first line's from 1, the next line's after them.
// A timetabled line's trip k is its train k, a number it keeps in service
// and out of it; it runs while its trip does.
class TLineFileTraffic : public TTrafficModel {
public:
    // `map` is the picture with the lines drawn on it (see DrawLinesOnMap);
    // without one, nothing is drawn. `picture` is the picture without them
    // and `path` the file read, kept to edit and save it again; with no path
    // the lines are held by no file yet.
    TLineFileTraffic(TLineFile file, const QImage& map, QImage picture = {}, QString path = {});

    const TLineFileSimulation& Simulation() const { return Sim; }

    void Reverse() override;
    QSize MapSize() const override;
    int TrainCount() const override;
    std::vector<int> RunningTrains() const override;
    QStringList StationsAt(QPointF at, double screenScale, double reach) const override;
    int LineCount() const override;
    TLineView Line(int index) const override;
    std::uint64_t Ticks() const override;
    TReadouts Readouts() const override;
    std::string Distance() const override;
    int TickInterval() const override;
    std::optional<TServiceClock> Clock() const override;
    bool EveryLineTimetabled() const override;
    bool LineTimetabled(int line) const override;
    std::vector<TPlannedTrain> Planned(int line, std::int64_t from, std::int64_t to) const override;
    QString Name() const override;
    QString MapDescription() const override;
    TLineFileSource AsLineFile() const override;
    bool Unsaved() const override { return Path.isEmpty(); }
    void SavedAs(const QString& path, const std::string& mapPath) override;

protected:
    void Move() override;
    void MoveToTime(std::int64_t centiseconds) override;
    void MarkTrains(std::vector<TTrainMark>& marks) const override;
    void MarkTrainsTickBefore(std::vector<TTrainMark>& marks) override;
    TTrainView DescribeTrain(int number) const override;
    bool TrainInService(int number) const override;
    std::optional<double> TrainAlong(int number) const override;
    QString TrainSummary(int number) const override;
    QStringList TrainCard(int number, int speed) const override;

private:
    // The line and index in it of train `number`.
    std::pair<std::size_t, std::size_t> Locate(int number) const;
    // Where trip `trip` of timetabled line `line` stands, if it is in service.
    std::optional<TTripState> TripNow(std::size_t line, std::size_t trip) const;

    TLineFile File;
    const QImage Picture;
    QString Path;
    TLineFileSimulation Sim;
    std::vector<TStationPlace> Places;  // as the map marks them
    TScaledLineMaps LineMaps;           // drawn over the picture at the view's scale
    std::vector<int> FirstTrain;  // each line's first number, and one past the last line's
};

}  // namespace Mivel
