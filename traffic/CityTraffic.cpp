#include "traffic/CityTraffic.h"

#include "display/HitTest.h"
#include "edit/CityLineFile.h"
#include "sim/LinePosition.h"
#include "traffic/CityTrainDescription.h"
#include "traffic/TrainTexts.h"

#include <QCoreApplication>

namespace Mivel {

namespace {

QStringList Lines(const std::vector<std::string>& lines)
{
    QStringList list;
    for (const std::string& line : lines)
        list.append(QString::fromStdString(line));
    return list;
}

}  // namespace

void TCityTraffic::Tick(const TScreen& screen)
{
    AdvanceTick(Sim);
    DrawRames(Drawn, Sim, screen);
}

void TCityTraffic::TickUnseen()
{
    AdvanceTick(Sim);
    PlaceRamesUnseen(Drawn, Sim);
}

void TCityTraffic::CatchUp()
{
    CatchUpFrame(Drawn, Sim);
}

void TCityTraffic::Reverse()
{
    ReverseRames(Sim);
}

const QImage& TCityTraffic::Frame() const
{
    return Drawn.FrameBitmap;
}

void TCityTraffic::SetFrameScale(double scale)
{
    Mivel::SetFrameScale(Drawn, Sim, scale);
}

QSize TCityTraffic::MapSize() const
{
    return {PaintBoxWidth, PaintBoxHeight};
}

std::vector<int> TCityTraffic::RunningTrains() const
{
    return RunningRames(Sim);
}

std::vector<int> TCityTraffic::TrainsAt(int x, int y) const
{
    return RamesAt(Drawn, Sim, x, y);
}

TTrainView TCityTraffic::Train(int number) const
{
    const TRame& rame = Sim.Rames[number];
    const TLinePosition where = LocateRame(Sim.Line, rame);
    TTrainView train;
    train.Name = QStringLiteral("Rame%1").arg(number);
    train.X = rame.X;
    train.Y = rame.Y;
    train.Dir = rame.Dir;
    train.Segment = rame.Seg;
    train.Colour = Qt::white;
    train.Dot = Drawn.DotRect[number];
    // The terminus it runs to, or nothing off the line.
    train.HeadsFor = !where.OnLine ? QString() : rame.Dir == 1 ? QStringLiteral("far") : QStringLiteral("start");
    return train;
}

std::optional<double> TCityTraffic::Along(int number) const
{
    const TRame& rame = Sim.Rames[number];
    const TLinePosition where = LocateRame(Sim.Line, rame);
    if (!rame.Active || !where.OnLine)
        return std::nullopt;
    return where.FromStart;
}

int TCityTraffic::LineCount() const
{
    return 1;
}

TLineView TCityTraffic::Line(int) const
{
    TLineView line;
    line.Colour = QColor::fromRgb(LineColour);
    line.Length = Sim.Line.TotalLength;
    line.Trains = RameCount - 1;  // the table's last entry never leaves
    return line;
}

std::uint64_t TCityTraffic::Ticks() const
{
    return Sim.TickCounter;
}

QString TCityTraffic::Summary(int number) const
{
    return QString::fromStdString(CityTrainSummary(Sim, number));
}

QStringList TCityTraffic::Card(int number, int speed) const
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
    return {CityLineFile(name.toStdString(), name.toStdString(), MapPath, picture.width(), picture.height()), picture,
            {}, false};
}

}  // namespace Mivel
