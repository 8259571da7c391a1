// The fuzz entry point of the whole import, from a feed in memory: a zip
// when the bytes are one, else files each under a line "#file NAME". The
// route list, the summary and the day's timetable (whole, and a window of
// it) are made of it; an import is checked against what a line file must
// be, and every problem and note told in words.

#include "gtfs/FeedImport.h"
#include "gtfs/FeedMessages.h"
#include "gtfs/MemoryFeed.h"
#include "gtfs/ZipFeed.h"
#include "linefile/LineFileCheck.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace Mivel {

namespace {

using TFiles = std::map<std::string, std::string, std::less<>>;

// A "#file " line picks the file that the lines after it are added to; lines before the first such
// line are dropped. "#file a.txt\nx\n#file b.txt\ny" gives a.txt the text "x\n" and b.txt the text
// "y". A name given twice goes on with the same file.
TFiles SplitFiles(std::string_view text)
{
    TFiles files;
    // Points into the map. Entries of a std::map stay in place as others are added, so it holds
    // until the next "#file " line moves it.
    std::string* current = nullptr;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        // The line break stays part of the line, so a file keeps its own line ends. A last line
        // without one takes all that is left; either way at least one byte goes and the loop ends.
        const std::string_view line = text.substr(0, end == std::string_view::npos ? text.size() : end + 1);
        text.remove_prefix(line.size());
        if (line.starts_with("#file ")) {
            std::string_view name = line.substr(6);
            while (!name.empty() && (name.back() == '\n' || name.back() == '\r'))
                name.remove_suffix(1);
            // The entry is made here, so a name with no lines under it is an empty file and not a
            // missing one.
            current = &files[std::string(name)];
        } else if (current) {
            current->append(line);
        }
    }
    return files;
}

// Aborts in every build, where an assert would vanish under NDEBUG; libFuzzer takes the abort as a
// crash and keeps the input.
void Check(bool holds)
{
    if (!holds)
        std::abort();
}

// What the line-file reader would refuse.
void CheckSummary(const TFeedImport& import)
{
    const TLineFile& file = *import.File;
    Check(import.Problems.Empty());
    Check(file.MapWidth >= 1 && file.MapWidth <= 16384 && file.MapHeight >= 1 && file.MapHeight <= 16384);
    Check(!file.Lines.empty() && file.Lines.size() <= 26);
    std::set<std::string> codes;
    for (const TFileLine& line : file.Lines) {
        Check(line.Code.size() >= 1 && line.Code.size() <= 3 && codes.insert(line.Code).second);
        Check(line.Vertices.size() >= 2);
        double length = 0;
        for (std::size_t k = 0; k < line.Vertices.size(); ++k) {
            const TMapPoint& vertex = line.Vertices[k];
            Check(vertex.X >= 0 && vertex.X <= file.MapWidth && vertex.Y >= 0 && vertex.Y <= file.MapHeight);
            if (k > 0) {
                Check(!(vertex == line.Vertices[k - 1]));
                length += std::hypot(vertex.X - line.Vertices[k - 1].X, vertex.Y - line.Vertices[k - 1].Y);
            }
        }
        Check(length >= 1);
        int before = -1;
        for (const TStation& station : line.Stations) {
            Check(station.Vertex > before && station.Vertex < static_cast<int>(line.Vertices.size()));
            before = station.Vertex;
        }
        Check(line.Trains >= 1 && line.Trains <= 99);
        Check(line.Headway >= 0.01 && line.Headway <= 3600);
        Check(line.Speed > 0 && line.Speed <= 10000);
        Check(line.Dwell >= 0 && line.Dwell <= 3600);
    }
}

// Told in words, and a file made exactly when nothing is wrong.
void CheckTold(const TFeedImport& import)
{
    Check(import.File.has_value() == import.Problems.Empty());
    for (const TFeedProblem& problem : import.Problems.Kept())
        Check(!FeedProblemMessage(problem).isEmpty());
    for (const TImportNote& note : import.Notes)
        Check(!ImportNoteMessage(note).isEmpty());
}

}  // namespace

}  // namespace Mivel

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Mivel::TFeedProblems openProblems;
    std::unique_ptr<Mivel::TFeedSource> source;
    if (bytes.starts_with("PK"))
        source = Mivel::TZipFeed::OpenBytes(data, size, openProblems);
    else
        source = std::make_unique<Mivel::TMemoryFeed>(Mivel::SplitFiles(bytes));
    for (const Mivel::TFeedProblem& problem : openProblems.Kept())
        Mivel::Check(!Mivel::FeedProblemMessage(problem).isEmpty());
    if (!source)
        return 0;

    Mivel::TImportOptions options;
    Mivel::TFeedProblems listProblems;
    const Mivel::TRouteList list = Mivel::ListRoutes(*source, options, listProblems);
    Mivel::Check(listProblems.Empty() || list.Routes.empty());

    const Mivel::TFeedImport import = Mivel::ImportFeed(*source, options);
    Mivel::CheckTold(import);
    if (import.File)
        Mivel::CheckSummary(import);

    // The timetable is checked as the reader checks any line file; the
    // import refuses one that fails, so it must never have to.
    using TWindow = std::pair<std::optional<int>, std::optional<int>>;
    for (const auto& [from, to] : {TWindow{}, TWindow{7 * 3600, 9 * 3600}}) {
        options.WholeDay = true;
        options.From = from;
        options.To = to;
        const Mivel::TFeedImport day = Mivel::ImportFeed(*source, options);
        Mivel::CheckTold(day);
        Mivel::Check(day.Faults.empty());
        if (day.File)
            Mivel::Check(Mivel::CheckLineFile(*day.File).empty());
    }
    return 0;
}
