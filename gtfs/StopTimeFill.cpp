#include "gtfs/StopTimeFill.h"

#include <algorithm>
#include <cmath>

namespace Mivel {

namespace {

// A trip's times as events in order: stop k arrives at event 2k and departs
// at event 2k + 1.
std::size_t StopOf(std::size_t event)
{
    return event / 2;
}

// The known events, in order, with each one's time.
std::vector<std::size_t> KnownEvents(const std::vector<int>& times)
{
    std::vector<std::size_t> known;
    for (std::size_t e = 0; e < times.size(); ++e)
        if (times[e] != NoTime)
            known.push_back(e);
    return known;
}

// Drops the times of every run of events at one time that spans stops, but
// those that anchor the spreading: the trip's own first or last time where
// the run reaches it, or the middle of a dwell next to it.
void OpenRuns(std::vector<int>& times)
{
    const std::vector<int> given = times;
    const std::vector<std::size_t> known = KnownEvents(given);
    for (std::size_t first = 0; first < known.size();) {
        std::size_t last = first;
        while (last + 1 < known.size() && given[known[last + 1]] == given[known[first]])
            ++last;
        const std::size_t runFirst = known[first];
        const std::size_t runLast = known[last];
        const bool hasBefore = first > 0;
        const bool hasAfter = last + 1 < known.size();
        if (StopOf(runFirst) != StopOf(runLast) && (hasBefore || hasAfter)) {
            const int time = given[runFirst];
            for (std::size_t k = first; k <= last; ++k)
                times[known[k]] = NoTime;
            if (!hasBefore)
                times[runFirst] = time;
            else if (StopOf(known[first - 1]) == StopOf(runFirst))
                times[runFirst] = given[known[first - 1]] + (time - given[known[first - 1]]) / 2;
            if (!hasAfter)
                times[runLast] = time;
            else if (StopOf(known[last + 1]) == StopOf(runLast))
                times[runLast] = time + (given[known[last + 1]] - time) / 2;
        }
        first = last + 1;
    }
}

// Times every unknown event between the known ones around it, by its stop's
// distance, or by its stop's place in the row where the distances do not
// grow. The fraction grows with the event, and so, rounded, does the time.
void Interpolate(std::vector<int>& times, const std::vector<double>& distances)
{
    const std::vector<std::size_t> known = KnownEvents(times);
    for (std::size_t k = 0; k + 1 < known.size(); ++k) {
        const std::size_t from = known[k];
        const std::size_t to = known[k + 1];
        if (to == from + 1)
            continue;
        const double start = distances[StopOf(from)];
        const double span = distances[StopOf(to)] - start;
        const double stops = static_cast<double>(StopOf(to) - StopOf(from));
        const double gap = times[to] - times[from];
        for (std::size_t e = from + 1; e < to; ++e) {
            const double share = span > 0 ? (distances[StopOf(e)] - start) / span
                                          : static_cast<double>(StopOf(e) - StopOf(from)) / stops;
            times[e] = times[from] + static_cast<int>(std::lround(gap * share));
        }
    }
}

}  // namespace

std::optional<std::vector<TFilledStopTime>> FillStopTimes(std::span<const TStopTime> rows,
                                                          std::span<const double> distances)
{
    if (rows.empty() || distances.size() != rows.size())
        return std::nullopt;
    std::vector<int> times;
    times.reserve(2 * rows.size());
    for (const TStopTime& row : rows) {
        times.push_back(row.Arrival != NoTime ? row.Arrival : row.Departure);
        times.push_back(row.Departure != NoTime ? row.Departure : row.Arrival);
    }
    if (times.front() == NoTime || times.back() == NoTime)
        return std::nullopt;
    int latest = times.front();
    for (const int time : times) {
        if (time == NoTime)
            continue;
        if (time < latest)
            return std::nullopt;
        latest = time;
    }
    // Distances that went back would let times go back with them.
    std::vector<double> along(distances.begin(), distances.end());
    for (std::size_t i = 1; i < along.size(); ++i)
        along[i] = std::max(along[i], along[i - 1]);

    OpenRuns(times);
    Interpolate(times, along);
    std::vector<TFilledStopTime> filled;
    filled.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        filled.push_back({times[2 * i], times[2 * i + 1]});
    return filled;
}

}  // namespace Mivel
