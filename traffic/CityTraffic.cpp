/*
 * Runs the one built-in line by handing the shared simulation state, Sim, to free functions, and
 * turns the results into the views and texts that the base class asks for. Move advances that
 * state by a tick and Reverse turns its trains; the queries read it afresh at each call and keep
 * nothing of their own. The constructor has to fill Sim before the frame can take its rectangles
 * from it.
 */
#include "traffic/CityTraffic.h"

#include "display/CityFrame.h"
#include "display/MapLoader.h"
#include "sim/CityLineFile.h"
#include "sim/LinePosition.h"
#include "traffic/CityTrainDescription.h"
#include "traffic/TrainTexts.h"

#include <QCoreApplication>

#include <utility>

namespace Mivel {

namespace {

QStringList Lines(const std::vector<std::string>& lines)
{
    // fromStdString reads the text as UTF-8, which is what the city train texts are written in.
    QStringList list;
    for (const std::string& line : lines)
        list.append(QString::fromStdString(line));
    return list;
}

}  // namespace

TCityTraffic::TCityTraffic(const std::string& mapPath, std::function<void()> beep)
    : TTrafficModel(StartCityFrame()), MapPath(mapPath)
{
    Sim.Beep = std::move(beep);
    Sim.NRame = 1;
    BuildLine(Sim.Line);
    InitRames(Sim);
    InitRects(Drawn, Sim);
    if (mapPath.empty())
        return;
    // A map that fails to load leaves its reason in MissingMap and the frame without SetMap; the
    // simulation is already set up by then and does not depend on the picture.
    const TMapLoad map = LoadMapBitmap(mapPath);
    if (map.Error.empty())
        SetMap(Drawn, map.Image);
    else
        MissingMap = map.Error;
}

void TCityTraffic::Move()
{
    AdvanceTick(Sim);
}

void TCityTraffic::MarkTrains(std::vector<TTrainMark>& marks) const
{
    MarkCityTrains(Sim, marks);
}

void TCityTraffic::Reverse()
{
    ReverseCityTrains(Sim);
}

QSize TCityTraffic::MapSize() const
{
    return {PaintBoxWidth, PaintBoxHeight};
}

int TCityTraffic::TrainCount() const
{
    // The table's last entry never leaves.
    return TrainTableSize - 1;
}

std::vector<int> TCityTraffic::RunningTrains() const
{
    return RunningCityTrains(Sim);
}

TTrainView TCityTraffic::DescribeTrain(int number) const
{
    // The train's number indexes Rames and DotRect directly, with no offset, and is the number
    // shown in its name: train 3 is "Rame3".
    const TRame& train = Sim.Rames[number];
    const TLinePosition where = LocateCityTrain(Sim.Line, train);
    TTrainView view;
    view.Name = QStringLiteral("Rame%1").arg(number);
    view.X = train.X;
    view.Y = train.Y;
    view.Dir = train.Dir;
    view.Segment = train.Seg;
    view.Colour = Qt::white;
    view.Dot = Drawn.DotRect[static_cast<std::size_t>(number)];
    // The terminus it runs to, or nothing off the line.
    view.HeadsFor = !where.OnLine ? QString() : train.Dir == 1 ? QStringLiteral("far") : QStringLiteral("start");
    return view;
}

std::optional<double> TCityTraffic::TrainAlong(int number) const
{
    const TRame& train = Sim.Rames[number];
    const TLinePosition where = LocateCityTrain(Sim.Line, train);
    // A parked train or one off the line has no distance, so a chart gets a gap rather than a
    // point at 0.
    if (!train.Active || !where.OnLine)
        return std::nullopt;
    return where.FromStart;
}

int TCityTraffic::LineCount() const
{
    return 1;
}

TLineView TCityTraffic::Line(int) const
{
    // Stations stays empty, and the chart recorder then puts in two termini, at 0 and at
    // TotalLength.
    TLineView line;
    line.Colour = QColor::fromRgb(LineColour);
    line.Length = Sim.Line.TotalLength;
    line.Trains = TrainCount();
    return line;
}

std::uint64_t TCityTraffic::Ticks() const
{
    return Sim.TickCounter;
}

QString TCityTraffic::TrainSummary(int number) const
{
    return QString::fromStdString(CityTrainSummary(Sim, number));
}

QStringList TCityTraffic::TrainCard(int number, int speed) const
{
    return Lines(CityTrainCard(Sim, number, speed));
}

TReadouts TCityTraffic::Readouts() const
{
    return FormReadouts(Sim);
}

std::string TCityTraffic::Distance() const
{
    return IntToText(Sim.Line.TotalLength);
}

int TCityTraffic::TickInterval() const
{
    return Sim.Line.TickInterval;
}

QString TCityTraffic::MapDescription() const
{
    return QCoreApplication::translate("MapDescription", "City map with the metro line.") + QLatin1Char(' ')
        + TTrainTexts::Running(static_cast<int>(RunningTrains().size()));
}

TLineFileSource TCityTraffic::AsLineFile() const
{
    const QString name = QCoreApplication::translate("CityTraffic", "City line");
    const QImage& picture = Drawn.MapBitmap;
    // The size is that of the picture held by the frame, not MapSize's. The last two values say
    // that the line has no file path and nothing unsaved.
    return {CityLineFile(name.toStdString(), name.toStdString(), MapPath, picture.width(), picture.height()), picture,
            {}, false};
}

}  // namespace Mivel
