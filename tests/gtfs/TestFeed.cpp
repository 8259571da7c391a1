/*
 * Builds small GTFS feeds in memory, as a map from file name to CSV text. The constructor starts
 * the files with their headers, and the calls that add routes, stops, trips, times, frequencies
 * and shapes join their values in header order and hand them to Row, which appends them and
 * returns the feed so that calls chain. TimedTrip works out clock times and goes through Trip and
 * Times. Import reads the texts as they stand at that moment, so rows must be added before it.
 */
#include "tests/gtfs/TestFeed.h"

#include "gtfs/FeedMessages.h"

#include <cstdio>
#include <fstream>

namespace Mivel {

TTestFeed::TTestFeed()
{
    FileTexts["agency.txt"] = "agency_id,agency_name,agency_url,agency_timezone\nA,Test Transit,http://test,Europe/Paris\n";
    // The service is named W because Trip puts its trips on W unless told otherwise.
    FileTexts["calendar.txt"] = "service_id,monday,tuesday,wednesday,thursday,friday,saturday,sunday,start_date,"
                                "end_date\nW,1,1,1,1,1,1,1,20270101,20270131\n";
    FileTexts["routes.txt"] = "route_id,route_short_name,route_long_name,route_type,route_color\n";
    FileTexts["stops.txt"] = "stop_id,stop_name,stop_lat,stop_lon,parent_station\n";
    FileTexts["trips.txt"] = "route_id,service_id,trip_id,shape_id\n";
    FileTexts["stop_times.txt"] = "trip_id,arrival_time,departure_time,stop_id,stop_sequence\n";
}

TTestFeed& TTestFeed::Row(const std::string& file, const std::string& header, const std::string& row)
{
    // Looking up a new name makes an empty text, which is what tells that the header is still to
    // be written. Callers that pass an empty header count on the file having one already, from the
    // constructor or Replace.
    std::string& text = FileTexts[file];
    if (text.empty())
        text = header + "\n";
    text += row + "\n";
    return *this;
}

TTestFeed& TTestFeed::Route(const std::string& id, const std::string& shortName, const std::string& longName,
                            int type, const std::string& colour)
{
    // Values are joined without quotes, so a comma inside a name would start another column.
    return Row("routes.txt", "", id + "," + shortName + "," + longName + "," + std::to_string(type) + "," + colour);
}

TTestFeed& TTestFeed::Stop(const std::string& id, const std::string& name, double lat, double lon,
                           const std::string& parent)
{
    char place[64];
    // Six decimals of a degree keep a latitude to about 11 centimetres.
    std::snprintf(place, sizeof place, "%.6f,%.6f", lat, lon);
    return Row("stops.txt", "", id + "," + name + "," + place + "," + parent);
}

TTestFeed& TTestFeed::StopsInLine(int count, int first)
{
    // The count is the number of the last stop, not how many are added: StopsInLine(5, 3) adds S3,
    // S4 and S5.
    for (int i = first; i <= count; ++i)
        Stop("S" + std::to_string(i), "Stop " + std::to_string(i), 48.8 + 0.009 * i, 2.35 + 0.004 * i);
    return *this;
}

TTestFeed& TTestFeed::Trip(const std::string& route, const std::string& trip, const std::string& shape,
                           const std::string& service)
{
    return Row("trips.txt", "", route + "," + service + "," + trip + "," + shape);
}

TTestFeed& TTestFeed::Times(const std::string& trip, const std::vector<std::vector<std::string>>& stops)
{
    // Each inner list must hold three texts, stop, arrival and departure; the file wants the stop
    // after the times, hence the changed order.
    for (std::size_t i = 0; i < stops.size(); ++i)
        Row("stop_times.txt", "",
            trip + "," + stops[i][1] + "," + stops[i][2] + "," + stops[i][0] + "," + std::to_string(i + 1));
    return *this;
}

TTestFeed& TTestFeed::TimedTrip(const std::string& route, const std::string& trip,
                                const std::vector<std::string>& stops, int start, int run, int dwell,
                                const std::string& shape)
{
    Trip(route, trip, shape);
    std::vector<std::vector<std::string>> times;
    int now = start;
    for (std::size_t i = 0; i < stops.size(); ++i) {
        // The ends get no dwell. Three stops from 0 with a run of 120 and a dwell of 30 give 0,
        // then 120 to 150, then 270.
        const bool end = i == 0 || i + 1 == stops.size();
        const int departure = end ? now : now + dwell;
        times.push_back({stops[i], Clock(now), Clock(departure)});
        now = departure + run;
    }
    return Times(trip, times);
}

TTestFeed& TTestFeed::Frequency(const std::string& trip, const std::string& start, const std::string& end, int headway)
{
    return Row("frequencies.txt", "trip_id,start_time,end_time,headway_secs",
               trip + "," + start + "," + end + "," + std::to_string(headway));
}

TTestFeed& TTestFeed::Shape(const std::string& id, const std::vector<std::pair<double, double>>& points)
{
    for (std::size_t i = 0; i < points.size(); ++i) {
        char place[64];
        std::snprintf(place, sizeof place, "%.6f,%.6f", points[i].first, points[i].second);
        Row("shapes.txt", "shape_id,shape_pt_lat,shape_pt_lon,shape_pt_sequence",
            id + "," + place + "," + std::to_string(i + 1));
    }
    return *this;
}

TTestFeed& TTestFeed::Without(const std::string& file)
{
    FileTexts.erase(file);
    return *this;
}

TTestFeed& TTestFeed::Replace(const std::string& file, const std::string& text)
{
    // Rows added later go below this text, so its columns must be in the order the adding calls
    // use, and it must end with a line break.
    FileTexts[file] = text;
    return *this;
}

TFeedImport TTestFeed::Import(const TImportOptions& options) const
{
    TMemoryFeed feed = Feed();
    return ImportFeed(feed, options);
}

void TTestFeed::WriteTo(const std::string& folder) const
{
    // Binary mode keeps line ends as they are on Windows. The folder must exist, as opening a file
    // does not make it.
    for (const auto& [name, text] : FileTexts)
        std::ofstream(folder + "/" + name, std::ios::binary) << text;
}

TImportOptions Options(const std::function<void(TImportOptions&)>& change)
{
    TImportOptions options;
    change(options);
    return options;
}

std::string Clock(int seconds)
{
    char text[16];
    // Hours run on past 24, as GTFS writes trips after midnight: 90,600 seconds give 25:10:00.
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

std::vector<std::string> Messages(const TFeedProblems& problems)
{
    std::vector<std::string> messages;
    for (const TFeedProblem& problem : problems.Kept())
        messages.push_back(FeedProblemMessage(problem).toStdString());
    return messages;
}

std::vector<std::string> Messages(const std::vector<TImportNote>& notes)
{
    std::vector<std::string> messages;
    for (const TImportNote& note : notes)
        messages.push_back(ImportNoteMessage(note).toStdString());
    return messages;
}

TTestFeed VaduzTram()
{
    TTestFeed feed;
    feed.Route("T", "T", "Tram", 0)
        .Stop("A", "Aue", 47.1412, 9.5112)
        .Stop("B", "Bach", 47.1512, 9.5212)
        .Stop("C", "Clunia", 47.1612, 9.5312);
    // Twelve trips, t0 to t11, the last leaving at 08:50.
    for (int trip = 0; trip < 12; ++trip)
        feed.TimedTrip("T", "t" + std::to_string(trip), {"A", "B", "C"}, 7 * 3600 + trip * 600);
    return feed;
}

}  // namespace Mivel
