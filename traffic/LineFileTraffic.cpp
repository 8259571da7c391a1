#include "traffic/LineFileTraffic.h"

#include "display/LineFileFrame.h"
#include "display/LineFileReadouts.h"
#include "sim/LineTrainProgress.h"
#include "traffic/LineTrainDescription.h"
#include "traffic/TrainTexts.h"

#include <QCoreApplication>

#include <algorithm>

namespace Mivel {

TLineFileTraffic::TLineFileTraffic(TLineFile file, const QImage& map, QImage picture, QString path)
    : TTrafficModel(TMapFrame{}), File(std::move(file)), Picture(std::move(picture)), Path(std::move(path)),
      Sim(StartLineFileSimulation(File))
{
    Drawn = StartLineFileFrame(File, Sim);
    if (!map.isNull())
        SetMap(Drawn, map);
}

void TLineFileTraffic::Move()
{
    AdvanceLineFileTick(Sim);
}

void TLineFileTraffic::MarkTrains(std::vector<TTrainMark>& marks) const
{
    MarkLineFileTrains(Sim, marks);
}

void TLineFileTraffic::Reverse()
{
    ReverseLineFileTrains(Sim);
}

QSize TLineFileTraffic::MapSize() const
{
    return {File.MapWidth, File.MapHeight};
}

std::pair<std::size_t, std::size_t> TLineFileTraffic::Locate(int number) const
{
    auto index = static_cast<std::size_t>(number) - 1;
    std::size_t line = 0;
    while (index >= Sim.Lines[line].Trains.size()) {
        index -= Sim.Lines[line].Trains.size();
        ++line;
    }
    return {line, index};
}

int TLineFileTraffic::TrainCount() const
{
    int count = 0;
    for (const TLineService& line : Sim.Lines)
        count += static_cast<int>(line.Trains.size());
    return count;
}

std::vector<int> TLineFileTraffic::RunningTrains() const
{
    std::vector<int> running;
    int first = 1;
    for (const TLineService& line : Sim.Lines) {
        for (int i = 0; i < line.Launched; ++i)
            running.push_back(first + i);
        first += static_cast<int>(line.Trains.size());
    }
    return running;
}

TTrainView TLineFileTraffic::DescribeTrain(int number) const
{
    const auto [line, index] = Locate(number);
    const TLineService& service = Sim.Lines[line];
    const TLineTrain& train = service.Trains[index];
    const TMapPoint point = TrainPoint(service, train);
    const TLineTrainProgress progress = LocateLineTrain(service, train);
    TTrainView view;
    view.Name = Drawn.Looks[static_cast<std::size_t>(number)].Name;
    view.Line = QString::fromStdString(File.Lines[line].Name);
    view.X = point.X;
    view.Y = point.Y;
    view.Dir = train.Dir;
    view.Segment = TrainSegment(service, train);
    view.Colour = QColor::fromRgb(File.Lines[line].Colour);
    view.Dot = Drawn.DotRect[static_cast<std::size_t>(number)];
    view.HeadsFor = progress.HeadsSomewhere ? QString::number(progress.NextVertex) : QString();
    view.LineIndex = static_cast<int>(line);
    return view;
}

std::optional<double> TLineFileTraffic::TrainAlong(int number) const
{
    const auto [line, index] = Locate(number);
    const TLineTrain& train = Sim.Lines[line].Trains[index];
    if (!train.Running)
        return std::nullopt;
    return train.S;
}

int TLineFileTraffic::LineCount() const
{
    return static_cast<int>(File.Lines.size());
}

TLineView TLineFileTraffic::Line(int index) const
{
    const TFileLine& line = File.Lines[static_cast<std::size_t>(index)];
    const TLineService& service = Sim.Lines[static_cast<std::size_t>(index)];
    TLineView view;
    view.Name = QString::fromStdString(line.Name);
    view.Code = QString::fromStdString(line.Code);
    view.Colour = QColor::fromRgb(line.Colour);
    view.Length = service.Path.Length;
    view.Loop = line.Loop;
    for (const TStation& station : line.Stations)
        view.Stations.push_back({service.Path.At[static_cast<std::size_t>(station.Vertex)], QString::fromStdString(station.Name)});
    std::sort(view.Stations.begin(), view.Stations.end(),
              [](const TLineView::TStop& a, const TLineView::TStop& b) { return a.Along < b.Along; });
    for (int i = 0; i < index; ++i)
        view.FirstTrain += static_cast<int>(Sim.Lines[static_cast<std::size_t>(i)].Trains.size());
    view.Trains = static_cast<int>(service.Trains.size());
    return view;
}

std::uint64_t TLineFileTraffic::Ticks() const
{
    return Sim.TickCounter;
}

QString TLineFileTraffic::TrainSummary(int number) const
{
    const auto [line, index] = Locate(number);
    const TLineService& service = Sim.Lines[line];
    return LineTrainSummary(File.Lines[line], service, Drawn.Looks[static_cast<std::size_t>(number)].Name, service.Trains[index]);
}

QStringList TLineFileTraffic::TrainCard(int number, int speed) const
{
    const auto [line, index] = Locate(number);
    const TLineService& service = Sim.Lines[line];
    return LineTrainCard(File.Lines[line], service, Drawn.Looks[static_cast<std::size_t>(number)].Name, service.Trains[index], speed);
}

TReadouts TLineFileTraffic::Readouts() const
{
    return FormLineFileReadouts(Sim);
}

std::string TLineFileTraffic::Distance() const
{
    return LineFileLengthText(Sim);
}

int TLineFileTraffic::TickInterval() const
{
    return LineFileTickInterval;
}

QString TLineFileTraffic::Name() const
{
    return QString::fromStdString(File.Name);
}

QString TLineFileTraffic::MapDescription() const
{
    QStringList lines;
    for (const TFileLine& line : File.Lines)
        lines.append(QString::fromStdString(line.Name));
    const QString map = File.Lines.size() == 1
        ? QCoreApplication::translate("MapDescription", "Map of %1 with the line %2.").arg(Name(), lines.front())
        : QCoreApplication::translate("MapDescription", "Map of %1 with the lines %2.")
              .arg(Name(), lines.join(QStringLiteral(", ")));
    return map + QLatin1Char(' ') + TTrainTexts::Running(static_cast<int>(RunningTrains().size()));
}

TLineFileSource TLineFileTraffic::AsLineFile() const
{
    return {File, Picture, Path, Unsaved()};
}

void TLineFileTraffic::SavedAs(const QString& path, const std::string& mapPath)
{
    Path = path;
    File.MapPath = mapPath;
}

}  // namespace Mivel
