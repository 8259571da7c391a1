/*
 * Runs the lines of a line file, whose trains either follow a timetable or are launched and moved
 * one by one. Trains are numbered from 1 across the lines, and Locate turns a number into a line
 * and an index within it. The queries then branch on RunsTimetable: a trip's place is worked out
 * from Sim.Tick through TripNow, while a launched train's is read from the service's Trains. The
 * trips' stop times live in the timetables alone while the model runs, and AsLineFile writes them
 * back into a copy of the file.
 */
#include "traffic/LineFileTraffic.h"

#include "display/LineFileFrame.h"
#include "display/LineFileReadouts.h"
#include "display/LineMapLayout.h"
#include "sim/LineTrainProgress.h"
#include "traffic/LineTrainDescription.h"
#include "traffic/StationSummary.h"
#include "traffic/TrainTexts.h"

#include <QCoreApplication>
#include <QLineF>

#include <algorithm>

namespace Mivel {

// Sim and Places are built from the member File, as the parameter has been moved from by then;
// File must therefore stay declared ahead of both.
TLineFileTraffic::TLineFileTraffic(TLineFile file, const QImage& map, QImage picture, QString path)
    : TTrafficModel(TMapFrame{}), File(std::move(file)), Picture(std::move(picture)), Path(std::move(path)),
      Sim(StartLineFileSimulation(File)), Places(StationPlaces(File))
{
    // Holds the number of each line's first train, plus a closing entry one past the last train.
    // Lines with 4 and 3 slots give 1, 5, 8. Locate and TrainCount both rely on that closing
    // entry.
    FirstTrain.push_back(1);
    for (const TLineService& line : Sim.Lines)
        FirstTrain.push_back(FirstTrain.back() + LineTrainSlots(line));
    // The timetables hold every stop's times: the file's own copy of them
    // goes until the file is asked for, which a day of trips would double.
    for (TFileLine& line : File.Lines)
        for (TTrip& trip : line.Trips)
            trip.Stops = std::vector<TTripStop>();  // frees them, as "= {}" would not
    // The trips in File have lost their stops by now, so whatever needs their times has to take
    // them from Sim.
    Drawn = StartLineFileFrame(File, Sim);
    if (map.isNull())
        return;
    SetMap(Drawn, map);
    // At any other scale, the lines are drawn again at the screen's
    // resolution over the picture, rather than resampled with it, at their
    // size on screen, with the names that find room at that scale.
    if (!Picture.isNull())
        ZoomFromPicture(Drawn, Picture, [this](QPainter& painter, const QRectF& area, double screenScale) {
            // The callback holds `this` and reads File, Picture and LineMaps when it is called, so
            // it works just as long as this object stays where it is.
            PaintLineMap(painter, LineMaps.At(File, Picture.size(), screenScale), {area});
        });
}

void TLineFileTraffic::Move()
{
    AdvanceLineFileTick(Sim);
}

// Sim.Clock is the time of day at tick 0, in seconds. With a clock of 28,800 (08:00), the time
// 2,883,000 (08:00:30) gives tick 3,000. The clock is widened to a signed type before the
// subtraction, so an earlier time gives a negative tick.
void TLineFileTraffic::MoveToTime(std::int64_t centiseconds)
{
    // A tick lasts a hundredth of a second.
    JumpLineFileSimulation(Sim, centiseconds - static_cast<std::int64_t>(Sim.Clock) * 100);
}

void TLineFileTraffic::MarkTrains(std::vector<TTrainMark>& marks) const
{
    MarkLineFileTrains(Sim, marks);
}

void TLineFileTraffic::MarkTrainsTickBefore(std::vector<TTrainMark>& marks)
{
    // Places worked out from Tick move back by one tick; the positions stored in Trains do not
    // change. Tick has to be restored before returning, as the other queries read it.
    --Sim.Tick;
    MarkLineFileTrains(Sim, marks);
    ++Sim.Tick;
}

void TLineFileTraffic::Reverse()
{
    ReverseLineFileTrains(Sim);
}

QStringList TLineFileTraffic::StationsAt(QPointF at, double screenScale, double reach) const
{
    // A mark keeps its size on screen beyond the stations it spans.
    const double markScale = Picture.isNull() ? 1 : screenScale;
    QStringList summaries;
    // With Spread 10, Reach 16, `screenScale` 2 and `reach` 4, a picture gives 10 + 6 / 2 + 4 / 2
    // = 15 map units. Without one the mark grows with the map, and the limit is 10 + 6 + 2 = 18.
    // The scale must be above 0.
    for (const TStationPlace& place : Places)
        if (QLineF(at, place.Centre).length() <= place.Spread + (place.Reach - place.Spread) / markScale + reach / screenScale)
            summaries.append(StationSummary(place, File));
    return summaries;
}

QSize TLineFileTraffic::MapSize() const
{
    return {File.MapWidth, File.MapHeight};
}

std::pair<std::size_t, std::size_t> TLineFileTraffic::Locate(int number) const
{
    const auto next = std::upper_bound(FirstTrain.begin(), FirstTrain.end(), number);
    const auto line = static_cast<std::size_t>(next - FirstTrain.begin()) - 1;
    return {line, static_cast<std::size_t>(number - FirstTrain[line])};
}

std::optional<TTripState> TLineFileTraffic::TripNow(std::size_t line, std::size_t trip) const
{
    const TLineService& service = Sim.Lines[line];
    const TTickSpan span = service.Timetable.Index.Spans[trip];
    // Both ends of the span count as in service. Callers take an empty result to mean that the
    // trip is not running, so TripStateAt is asked just about ticks within the span.
    if (Sim.Tick < span.First || Sim.Tick > span.Last)
        return std::nullopt;
    return TripStateAt(service.Timetable, service.Path, static_cast<std::uint32_t>(trip), Sim.Tick);
}

int TLineFileTraffic::TrainCount() const
{
    // The closing entry is one past the last train: with 1, 5, 8 there are 7 trains.
    return FirstTrain.back() - 1;
}

std::vector<int> TLineFileTraffic::RunningTrains() const
{
    std::vector<int> running;
    for (std::size_t index = 0; index < Sim.Lines.size(); ++index) {
        const TLineService& line = Sim.Lines[index];
        const int first = FirstTrain[index];
        // A trip's index in its timetable is also its slot in the numbering, so a trip keeps its
        // number all day. Launched trains take the line's first slots.
        if (RunsTimetable(line)) {
            for (const std::uint32_t trip : TripsInService(line.Timetable, Sim.Tick))
                running.push_back(first + static_cast<int>(trip));
        } else {
            for (int i = 0; i < line.Launched; ++i)
                running.push_back(first + i);
        }
    }
    return running;
}

// A day's trips number in the hundred thousands: asking one trip spares
// listing them all.
bool TLineFileTraffic::TrainInService(int number) const
{
    const auto [line, index] = Locate(number);
    if (RunsTimetable(Sim.Lines[line]))
        return TripNow(line, index).has_value();
    return TTrafficModel::TrainInService(number);
}

TTrainView TLineFileTraffic::DescribeTrain(int number) const
{
    const auto [line, index] = Locate(number);
    const TLineService& service = Sim.Lines[line];
    TLineTrain train;
    QString headsFor;
    if (RunsTimetable(service)) {
        const std::optional<TTripState> state = TripNow(line, index);
        // A trip outside its span has no place to describe, so the view comes back with its
        // defaults.
        if (!state)
            return {};
        // The trip's state is put in the form of a launched train, so that TrainPoint and
        // TrainSegment below serve both kinds.
        train = {state->S, state->Dir, 0, true};
        const TTripHeading heading = TripHeadingAt(service.Timetable, static_cast<std::uint32_t>(index), Sim.Tick);
        if (heading.HasNext)
            headsFor = QString::number(heading.NextStation);
    } else {
        train = service.Trains[index];
        const TLineTrainProgress progress = LocateLineTrain(service, train);
        if (progress.HeadsSomewhere)
            headsFor = QString::number(progress.NextVertex);
    }
    const TMapPoint point = TrainPoint(service, train);
    TTrainView view;
    view.Name = Drawn.Looks[static_cast<std::size_t>(number)].Name;
    view.Line = QString::fromStdString(File.Lines[line].Name);
    view.X = point.X;
    view.Y = point.Y;
    view.Dir = train.Dir;
    view.Segment = TrainSegment(service, train);
    view.Colour = QColor::fromRgb(File.Lines[line].Colour);
    view.Dot = Drawn.DotRect[static_cast<std::size_t>(number)];
    // The screen position is set just when the frame has placed a mark for this train; PlacedMarks
    // is not read otherwise.
    if (Drawn.Placed[static_cast<std::size_t>(number)]) {
        const TTrainMark& mark = Drawn.PlacedMarks[static_cast<std::size_t>(number)];
        view.ScreenDotCentre = QPoint(mark.X, mark.Y);
    }
    view.HeadsFor = headsFor;
    view.LineIndex = static_cast<int>(line);
    return view;
}

std::optional<double> TLineFileTraffic::TrainAlong(int number) const
{
    const auto [line, index] = Locate(number);
    if (RunsTimetable(Sim.Lines[line])) {
        const std::optional<TTripState> state = TripNow(line, index);
        // Gives nothing for a trip outside its span, as for a launched train that is not running,
        // so a caller can tell that from a train at distance 0.
        return state ? std::optional<double>(state->S) : std::nullopt;
    }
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
    // Stations come in the file's order, which need not follow the line, so they are put in order
    // of distance from its start.
    std::sort(view.Stations.begin(), view.Stations.end(),
              [](const TLineView::TStop& a, const TLineView::TStop& b) { return a.Along < b.Along; });
    view.FirstTrain = FirstTrain[static_cast<std::size_t>(index)];
    view.Trains = LineTrainSlots(service);
    return view;
}

std::uint64_t TLineFileTraffic::Ticks() const
{
    // This counter is apart from Sim.Tick, which the timetable lookups use. Planned gives offsets
    // from now rather than ticks, so the chart recorder can add them to this count.
    return Sim.TickCounter;
}

QString TLineFileTraffic::TrainSummary(int number) const
{
    const auto [line, index] = Locate(number);
    const TLineService& service = Sim.Lines[line];
    const QString& name = Drawn.Looks[static_cast<std::size_t>(number)].Name;
    if (!RunsTimetable(service))
        return LineTrainSummary(File.Lines[line], service, name, service.Trains[index]);
    const std::optional<TTripState> state = TripNow(line, index);
    return state ? TripTrainSummary(File.Lines[line], service, name, static_cast<std::uint32_t>(index), *state)
                 : QString();
}

QStringList TLineFileTraffic::TrainCard(int number, int speed) const
{
    const auto [line, index] = Locate(number);
    const TLineService& service = Sim.Lines[line];
    const QString& name = Drawn.Looks[static_cast<std::size_t>(number)].Name;
    if (!RunsTimetable(service))
        return LineTrainCard(File.Lines[line], service, name, service.Trains[index], speed);
    const std::optional<TTripState> state = TripNow(line, index);
    if (!state)
        return {};
    // The heading is asked for after the check above, so it concerns a trip that is in service at
    // this tick. The clock goes to the card in hundredths of a second, the length of a tick.
    const TTripHeading heading = TripHeadingAt(service.Timetable, static_cast<std::uint32_t>(index), Sim.Tick);
    return TripTrainCard(File.Lines[line], service, name, static_cast<std::uint32_t>(index), *state, heading,
                         static_cast<std::int64_t>(Sim.Clock) * 100);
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

std::optional<TServiceClock> TLineFileTraffic::Clock() const
{
    // Files below version 2 carry no time of day, and the chart then has no clock time for its
    // tick 0.
    if (File.Version < 2)
        return std::nullopt;
    const std::optional<std::int64_t> end = LastTripEnd(Sim);
    // The last value turns true on the tick after the last trip's end, not on that tick itself,
    // and stays false when there is no such end.
    return TServiceClock{ClockCentiseconds(Sim), File.Day, end && Sim.Tick > *end};
}

bool TLineFileTraffic::EveryLineTimetabled() const
{
    return EveryLineRunsTimetable(Sim);
}

bool TLineFileTraffic::LineTimetabled(int line) const
{
    return RunsTimetable(Sim.Lines[static_cast<std::size_t>(line)]);
}

std::vector<TTrafficModel::TPlannedTrain> TLineFileTraffic::Planned(int line, std::int64_t from, std::int64_t to) const
{
    const TLineService& service = Sim.Lines[static_cast<std::size_t>(line)];
    std::vector<TPlannedTrain> planned;
    if (!RunsTimetable(service))
        return planned;
    const TTimetable& timetable = service.Timetable;
    // `from` and `to` are offsets from now and may be negative. The chart recorder searches the
    // result by Train, so the trips must come in ascending order; this loop keeps the order it is
    // given.
    for (const std::uint32_t trip : TripsDuring(timetable, Sim.Tick + from, Sim.Tick + to)) {
        const TTickSpan span = timetable.Index.Spans[trip];
        // A trip that ends within the stretch is shown at its last tick. With Tick 1,000, `to` -10
        // and a span ending at 970, `at` is 970 and LastAhead is -30.
        const std::int64_t at = std::min(Sim.Tick + to, std::int64_t{span.Last});
        TPlannedTrain train{static_cast<int>(trip), TripStateAt(timetable, service.Path, trip, at).S,
                            span.Last - Sim.Tick};
        // Starts one tick before `from`, but not before the trip does, so that a pass at `from`
        // itself is compared with the place just before it. BeforePass can then fall before
        // `from`; the recorder adds no point for it but still breaks the trace.
        const std::int64_t since = std::max(Sim.Tick + from - 1, std::int64_t{span.First});
        if (service.Path.Loop)
            if (const std::optional<std::int64_t> pass = TripPassesStart(timetable, service.Path, trip, since, at)) {
                train.BeforePass = *pass - 1 - Sim.Tick;
                train.AlongBeforePass = TripStateAt(timetable, service.Path, trip, *pass - 1).S;
            }
        planned.push_back(train);
    }
    return planned;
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
    // The first name is taken just when there is exactly one line, so an empty list does not reach
    // front().
    const QString map = File.Lines.size() == 1
        ? QCoreApplication::translate("MapDescription", "Map of %1 with the line %2.").arg(Name(), lines.front())
        : QCoreApplication::translate("MapDescription", "Map of %1 with the lines %2.")
              .arg(Name(), lines.join(QStringLiteral(", ")));
    return map + QLatin1Char(' ') + TTrainTexts::Running(static_cast<int>(RunningTrains().size()));
}

TLineFileSource TLineFileTraffic::AsLineFile() const
{
    // The copy starts with trips whose stops are empty, and they are refilled from the timetable
    // at the same trip index, with the clock to turn ticks back into times of day. The work is
    // done on the copy, so the model's own File stays small.
    TLineFileSource source{File, Picture, Path, Unsaved()};
    for (std::size_t line = 0; line < source.File.Lines.size(); ++line) {
        std::vector<TTrip>& trips = source.File.Lines[line].Trips;
        for (std::size_t trip = 0; trip < trips.size(); ++trip)
            trips[trip].Stops = FileTripStops(Sim.Lines[line].Timetable, static_cast<std::uint32_t>(trip), Sim.Clock);
    }
    return source;
}

void TLineFileTraffic::SavedAs(const QString& path, const std::string& mapPath)
{
    // The next AsLineFile hands out both paths. The picture and the running simulation are left as
    // they are.
    Path = path;
    File.MapPath = mapPath;
}

}  // namespace Mivel
