#pragma once

#include "gtfs/FeedImport.h"
#include "gtfs/MemoryFeed.h"

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Mivel {

// A small feed made in a test: an agency, a service "W" on every day of
// January 2027, and the rows the test adds. Rows are written as given, so
// that a test can put anything in.
class TTestFeed {
public:
    TTestFeed();

    // Adds a row to a file, made with its header when new.
    TTestFeed& Row(const std::string& file, const std::string& header, const std::string& row);
    TTestFeed& Route(const std::string& id, const std::string& shortName, const std::string& longName,
                     int type = 1, const std::string& colour = "");
    TTestFeed& Stop(const std::string& id, const std::string& name, double lat, double lon,
                    const std::string& parent = "");
    // Stops S1 ... Sn a kilometre and a half apart, north-north-east from
    // one to the next, named "Stop 1" ...
    TTestFeed& StopsInLine(int count, int first = 1);
    TTestFeed& Trip(const std::string& route, const std::string& trip, const std::string& shape = "",
                    const std::string& service = "W");
    // The trip's stop times, a stop each, from stop_sequence 1: the stop,
    // its arrival and its departure ("" for none).
    TTestFeed& Times(const std::string& trip, const std::vector<std::vector<std::string>>& stops);
    // A trip of `route` through `stops`, leaving at `start` seconds, `run`
    // seconds between stops and `dwell` at each stop between its ends.
    TTestFeed& TimedTrip(const std::string& route, const std::string& trip, const std::vector<std::string>& stops,
                         int start, int run = 120, int dwell = 0, const std::string& shape = "");
    TTestFeed& Frequency(const std::string& trip, const std::string& start, const std::string& end, int headway);
    TTestFeed& Shape(const std::string& id, const std::vector<std::pair<double, double>>& points);
    TTestFeed& Without(const std::string& file);
    TTestFeed& Replace(const std::string& file, const std::string& text);

    const std::map<std::string, std::string, std::less<>>& Files() const { return FileTexts; }
    TMemoryFeed Feed() const { return TMemoryFeed(FileTexts); }
    TFeedImport Import(const TImportOptions& options = {}) const;
    // Writes the files into a folder.
    void WriteTo(const std::string& folder) const;

private:
    std::map<std::string, std::string, std::less<>> FileTexts;
};

// A tram through three stops in Vaduz, Aue, Bach and Clunia, from 47.14°N
// 9.51°E to 47.16°N 9.53°E, every ten minutes from 07:00: a feed for the
// extracts of the town that tests make.
TTestFeed VaduzTram();

// Options, the defaults changed by `change`.
TImportOptions Options(const std::function<void(TImportOptions&)>& change);

// HH:MM:SS of seconds.
std::string Clock(int seconds);

// Each problem in words, as the tool tells them.
std::vector<std::string> Messages(const TFeedProblems& problems);
std::vector<std::string> Messages(const std::vector<TImportNote>& notes);

}  // namespace Mivel
