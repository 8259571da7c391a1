/*
 * Works out how often a line's trips leave, how long they run and how long they dwell around a
 * given time of day, then turns that into the figures a line file holds. TimeLine drops trips
 * without usable ends, gathers departures, settles the headway, and takes its medians only over
 * the trips behind that headway. ServiceFigures takes the result, divides its times by `faster`
 * and forces each figure into its bounds, leaving a note where that changes one. NoTime marks a
 * missing time, and has to be filtered out before any subtraction.
 */
#include "gtfs/LineTiming.h"

#include "line/LineFileLimits.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace Mivel {

namespace {

constexpr int Hour = 3600;
// Frequencies of a day's length at a second apart already give this many;
// more would only fill memory.
constexpr std::size_t MaxDepartures = 1 << 20;

// Needs at least one value. Takes a copy, since nth_element reorders it. Of {9, 1, 5, 3} the
// middle index is 2, the upper value 5 and the lower 3, so the median is 4.
double Median(std::vector<double> values)
{
    const std::size_t middle = values.size() / 2;
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(middle), values.end());
    const double upper = values[middle];
    if (values.size() % 2 == 1)
        return upper;
    // nth_element leaves nothing greater than `upper` before the middle, so the greatest there is
    // the other middle value.
    const double lower = *std::max_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(middle));
    return (lower + upper) / 2;
}

std::string NumberText(double value)
{
    // The shortest form of a double that reads back the same takes at most 24 characters, so the
    // conversion cannot run out of room.
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

// A trip's departure from its first stop and arrival at its last, each the
// other time where one is missing.
struct TEnds {
    int Departure = NoTime;
    int Arrival = NoTime;
};

TEnds EndsOf(std::span<const TStopTime> stopTimes)
{
    // One stop time makes no journey: both ends stay NoTime and TimeLine leaves the trip out.
    if (stopTimes.size() < 2)
        return {};
    const TStopTime& first = stopTimes.front();
    const TStopTime& last = stopTimes.back();
    return {first.Departure != NoTime ? first.Departure : first.Arrival,
            last.Arrival != NoTime ? last.Arrival : last.Departure};
}

struct TDeparture {
    int Time;
    int Trip;
};

}  // namespace

std::optional<TLineTiming> TimeLine(const std::vector<int>& trips, const TTripTimes& times,
                                    const std::vector<std::vector<TFrequency>>& frequencies, int at)
{
    std::vector<int> timed;
    for (const int trip : trips) {
        const TEnds ends = EndsOf(times.Of(trip));
        if (ends.Departure != NoTime && ends.Arrival != NoTime)
            timed.push_back(trip);
    }
    if (timed.empty())
        return std::nullopt;

    TLineTiming timing;
    std::vector<int> chosen;
    double perSecond = 0;  // departures a second of the entries in force
    std::vector<TDeparture> departures;
    for (const int trip : timed) {
        const std::vector<TFrequency>& entries = frequencies[static_cast<std::size_t>(trip)];
        if (entries.empty()) {
            departures.push_back({EndsOf(times.Of(trip)).Departure, trip});
            continue;
        }
        // Set once however many of the trip's entries are in force, so that the trip is chosen a
        // single time.
        bool inForce = false;
        for (const TFrequency& entry : entries) {
            if (entry.Start <= at && at < entry.End) {
                // Rates add up where headways do not: entries of 600 s and 300 s give 1/600 +
                // 1/300 = 1/200, a headway of 200 s.
                perSecond += 1.0 / entry.Headway;
                inForce = true;
            }
            // Needs a positive headway to advance. The cap is on all trips' departures together,
            // and these are used only when no entry is in force.
            for (int time = entry.Start; time < entry.End && departures.size() < MaxDepartures; time += entry.Headway)
                departures.push_back({time, trip});
        }
        if (inForce)
            chosen.push_back(trip);
    }
    if (perSecond > 0) {
        timing.Headway = 1 / perSecond;
    } else {
        std::sort(departures.begin(), departures.end(),
                  [](const TDeparture& a, const TDeparture& b) { return a.Time < b.Time; });
        // Both searches need the sorted order. A departure at `at` counts, one at `at` + Hour does
        // not.
        const auto first = std::lower_bound(departures.begin(), departures.end(), at,
                                            [](const TDeparture& d, int time) { return d.Time < time; });
        const auto last = std::lower_bound(first, departures.end(), at + Hour,
                                           [](const TDeparture& d, int time) { return d.Time < time; });
        // Two departures make the one gap a median needs. Departures at 28900, 29500 and 30700
        // give gaps of 600 and 1200, a headway of 900 s.
        const bool hourHolds = last - first >= 2;
        const auto begin = hourHolds ? first : departures.begin();
        const auto end = hourHolds ? last : departures.end();
        std::vector<double> gaps;
        for (auto d = begin; d != end; ++d) {
            if (d != begin)
                gaps.push_back(d->Time - std::prev(d)->Time);
            chosen.push_back(d->Trip);
        }
        timing.OneDeparture = gaps.empty();
        timing.Headway = gaps.empty() ? std::numeric_limits<double>::infinity() : Median(std::move(gaps));
        // A trip repeated by its frequencies is here once per departure; it should weigh once in
        // the medians below.
        std::sort(chosen.begin(), chosen.end());
        chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());
    }

    std::vector<double> running;
    std::vector<double> dwells;
    for (const int trip : chosen) {
        const std::span<const TStopTime> stopTimes = times.Of(trip);
        const TEnds ends = EndsOf(stopTimes);
        running.push_back(ends.Arrival - ends.Departure);
        // The first and last stops are skipped, as their waits are not part of the run. A stop
        // with one time counts as a dwell of 0, one with neither is not counted.
        for (std::size_t k = 1; k + 1 < stopTimes.size(); ++k) {
            const TStopTime& stop = stopTimes[k];
            if (stop.Arrival != NoTime || stop.Departure != NoTime)
                dwells.push_back(stop.Arrival != NoTime && stop.Departure != NoTime ? stop.Departure - stop.Arrival
                                                                                     : 0);
        }
    }
    timing.RunningTime = Median(std::move(running));
    timing.Dwell = dwells.empty() ? 0 : Median(std::move(dwells));
    return timing;
}

TServiceFigures ServiceFigures(const TLineTiming& timing, double length, int stations, double faster,
                               const std::string& route, std::vector<TImportNote>& notes)
{
    const auto clamped = [&](const char* field, double value, double least, double most) {
        const double bound = value < least ? least : value > most ? most : value;
        if (bound != value)
            notes.push_back({TImportNoteKind::Clamped, route,
                             {field, std::isfinite(value) ? NumberText(value) : "∞", NumberText(bound)}});
        return bound;
    };
    TServiceFigures service;
    // With 1200 s of running, dwells of 30 s and 12 stations, 10 dwells leave 900 s moving; 4500
    // pixels then make 5 a second, or 50 when played 10 times faster.
    const double moving = timing.RunningTime - timing.Dwell * std::max(0, stations - 2);
    // Dwells that use up the whole running time give an infinite speed, which the clamp below
    // brings to MaxSpeed.
    const double speed = moving > 0 ? length / moving * faster : std::numeric_limits<double>::infinity();
    if (timing.OneDeparture)
        notes.push_back({TImportNoteKind::OneDeparture, route, {}});
    service.Headway = timing.OneDeparture ? MaxSeconds : clamped("headway", timing.Headway / faster, MinHeadway, MaxSeconds);
    service.Dwell = clamped("dwell", timing.Dwell / faster, 0, MaxSeconds);
    // The least positive normal double keeps the speed above zero even for a path of no length.
    service.Speed = clamped("speed", speed, std::numeric_limits<double>::min(), MaxSpeed);
    // Uses the headway and dwell as already clamped, so it has to follow them. Played running time
    // 120, dwell 3 and headway 60 give 246 / 60 = 4.1, so 5 trains.
    const double trains = std::ceil(2 * (timing.RunningTime / faster + service.Dwell) / service.Headway);
    // Clamped while still a double, before the cast, which is undefined for a value int cannot
    // hold.
    service.Trains = static_cast<int>(clamped("trains", trains, 1, MaxTrains));
    return service;
}

}  // namespace Mivel
