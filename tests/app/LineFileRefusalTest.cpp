/*
 * Checks that a line file with something wrong in it is refused with exactly one problem, of the
 * right kind, at the right place and in the right words. Each TRefusal describes a file and the
 * answer expected; the parameterised test sets the file up in a temporary folder, from Text, then
 * Make, then reads it with ReadLineFile and compares the problem and its LineFileMessage. The
 * small builders give text that is right except for what a case spoils, so that a second problem
 * would fail the test. The last test builds a problem by hand and looks at its wording alone.
 */
#include "linefile/LineFileMessages.h"
#include "linefile/LineFileReader.h"
#include "tests/support/LineFileFixtures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace Mivel {

namespace {

using enum TLineFileProblemKind;

// A line file refused for one problem, and how the refusal reads.
struct TRefusal {
    // Also the end of the test's name in gtest, so it must be unique in the list and hold only
    // letters, digits and underscores. A case gives its members in the order declared here, as
    // designated initialisers require, and leaves out those whose default fits.
    const char* Name;
    std::string Text = {};  // the file's content; none is written when empty
    TLineFileProblemKind Kind = CannotRead;
    // The place in the file's JSON, with indices from 0; empty when no single field is to blame.
    // For MinutesOutOfRange it is lines[0].trips[0].stops[0][2]: first line, first trip, first
    // stop, third value, the departure "25:61:00".
    std::string Field = {};
    int Line = 0;
    // Counted in characters, not bytes. In SyntaxErrorColumnInCharacters the closing bracket is
    // the 16th character but the 22nd byte, as three characters take 2 + 3 + 4 bytes; the column
    // just past it is 17, where a count of bytes would give 23.
    int Column = 0;
    // "FILE" stands for the line file's path, "DIR/" for its folder and
    // "REASON" for the system's reason for Errno.
    std::string Message = {};
    // Zero when the message has no REASON, as for the FIFOs, whose reason is spelt out in the
    // case. Otherwise the test asks strerror for the text, so no case has to repeat wording that
    // belongs to the C library.
    int Errno = 0;
    // Makes what the file needs beyond its text at `path` in `dir`; false
    // when it cannot be made here.
    std::function<bool(const QString& dir, const std::string& path)> Make = nullptr;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of TRefusal. A
// failure then shows the case's name; without it gtest would print the object's raw bytes.
void PrintTo(const TRefusal& refusal, std::ostream* out)
{
    *out << refusal.Name;
}

// Replaces every `from` in a copy of the text, left to right. `from` must not be empty: an empty
// string is found at every position, so the loop would never end.
std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    // The search goes on after the inserted text, so a `to` that holds `from` is not replaced
    // again: when FILE becomes /tmp/FILE/t.mivel.json, the FILE in the path stays and the loop
    // ends.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// False when the path is already taken, as mkfifo replaces nothing. A plain blocking open of a
// FIFO for reading waits for a writer, and none comes here, so the cases built on this need the
// reader to refuse the file for its type instead of waiting on it.
bool MakeFifo(const std::string& path)
{
    // Its owner may read it, so the refusal comes from the file's type and not from its
    // permissions.
    return ::mkfifo(path.c_str(), 0600) == 0;
}

// Gives the inside of a "lines" array, without the brackets. The lines are all alike and only
// their number is to be refused: Lines(27) where a file may hold 26, Lines(501) where a timetable
// may hold 500.
std::string Lines(int count)
{
    std::string lines;
    // The comma goes before each line but the first, since JSON allows none after the last.
    for (int i = 0; i < count; ++i)
        lines += std::string(i ? ", " : "") + R"({"name": "L", )" + TwoVertices + "}";
    return lines;
}

// A version-2 file over the plain 100 x 80 map with `file` among its fields,
// and one line of three stations in the order of its path, with `line`.
std::string TimetableFile(const std::string& line, const std::string& file = {})
{
    // `file`, when given, must end with a comma, as "lines" follows it; `line` must be neither
    // empty nor end with one, as it comes after the stations' comma and closes the object.
    // Stations 0, 1 and 2 stand on the vertices of the same number, so a trip whose stations rise
    // runs away from vertex 0.
    return R"({"mivel": 2, "name": "T", "size": [100, 80], )" + file +
           R"("lines": [{"name": "L1", "vertices": [[10, 10], [50, 40], [90, 70]],
               "stations": [{"vertex": 0, "name": "A"}, {"vertex": 1, "name": "B"}, {"vertex": 2, "name": "C"}], )" +
           line + "}]}";
}

// The line's trips: one, of these stops, with `fields` beside them.
std::string OneTrip(const std::string& stops, const std::string& fields = {})
{
    // `fields`, when given, must end with a comma, since "stops" comes next. The outer brackets
    // are added here, so `stops` is a bare list of stops such as TwoStops.
    return R"("trips": [{)" + fields + R"("stops": [)" + stops + "]}]";
}

// Each stop is [station, arrive, depart]. This trip is in order, from station 0 past station 1 to
// station 2 in one minute, so the cases that use it are refused for what stands around it.
const std::string TwoStops = R"([0, "8:00:00", "8:00:00"], [2, "8:01:00", "8:01:00"])";

class LineFileRefusal : public testing::TestWithParam<TRefusal> {};

// The ASSERTs guard what later lines build on; the EXPECTs let a wrong case show all its
// differences in one run.
TEST_P(LineFileRefusal, NamesThePlaceAndWhatWouldBeRight)
{
    const TRefusal& c = GetParam();
    // Removed with what it holds when the test ends, the unreadable file too: deleting a file
    // needs rights to its folder, not to the file.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A good picture, so that MapAndSize is refused for giving both fields and not for a picture
    // that cannot be read.
    ASSERT_NE(WriteTestPicture(dir.path(), "map.png", {100, 80}, "PNG"), "");
    // One pixel wider than the 16384 a map may have and only 2 high: one side over the limit is
    // enough.
    ASSERT_NE(WriteTestPicture(dir.path(), "wide.png", {16385, 2}, "PNG"), "");
    // Readable, but no picture despite its ending. MapNotAPicture needs it to exist, or the
    // refusal would be MapCannotRead, as for gone.png.
    ASSERT_NE(WriteTestFile(dir.path(), "text.png", "not a picture\n"), "");
    const std::string path = (dir.path() + "/t.mivel.json").toStdString();
    // Without Text nothing is at the path yet: MissingFile counts on that, and Folder and Fifo
    // need the name free for what they make.
    if (!c.Text.empty()) {
        ASSERT_EQ(WriteTestFile(dir.path(), "t.mivel.json", QByteArray::fromStdString(c.Text)), path);
    }
    // Comes after the text is written, because Unreadable takes the permissions away from that
    // very file. A false result skips the case instead of failing it.
    if (c.Make && !c.Make(dir.path(), path))
        GTEST_SKIP() << "cannot be set up here";

    const TLineFileLoad load = ReadLineFile(path);
    EXPECT_FALSE(load.File);
    // Exactly one: a file wrong in one way must not be reported twice, and an empty list would
    // leave front() below without an element.
    ASSERT_EQ(load.Problems.size(), 1u);
    const TLineFileProblem& problem = load.Problems.front();
    // The kind tells apart limits that look alike: 2.5 trains are OutOfWholeRange though 2.5 lies
    // between 1 and 99, a headway of 0.005 is OutOfRange, and a speed of 0 is OutOfPositiveRange,
    // because that range leaves out its lower bound.
    EXPECT_EQ(problem.Kind, c.Kind);
    // When two parts clash, the later one is named: vertices[2] for equalling vertex 1,
    // lines[1].code for repeating that of lines[0], stops[2] for a trip 0, 2, 1 that turns back.
    // On a loop the last vertex is next to the first, so vertices[3] is named for equalling vertex
    // 0.
    EXPECT_EQ(problem.Field, c.Field);
    EXPECT_EQ(problem.Line, c.Line);
    // In NestedTooDeeply 18 characters come before the brackets, so the 1024th bracket is in
    // column 1042 and the place told is the one after it, 1043. The object around them is a level
    // too, which puts that bracket at level 1025.
    EXPECT_EQ(problem.Column, c.Column);
    // For a folder /tmp/x, MapMissing comes to expect /tmp/x/t.mivel.json: map: the picture
    // "/tmp/x/gone.png" cannot be read, followed by the system's reason for ENOENT.
    std::string expected = Replaced(c.Message, "FILE", path);
    expected = Replaced(expected, "DIR/", dir.path().toStdString() + "/");
    if (c.Errno)
        expected = Replaced(expected, "REASON", std::strerror(c.Errno));
    // Compared in full, down to the form of a time: ArrivalAfterDeparture has "8:00:30" in its
    // file and 08:00:30 in its message, while "25:61:00", which is no valid time, is quoted as it
    // was given.
    EXPECT_EQ(LineFileMessage(problem, QString::fromStdString(path)).toStdString(), expected);
}

// Many cases sit just past a limit: 0 and 100 trains for 1 to 99, 16385 pixels for 16384, 48 hours
// for 0 to 47. gtest evaluates this list inside InitGoogleTest, once main has started, so
// constants such as TwoVertices and TwoStops are ready whatever the order of static
// initialisation. The lambda at the end makes Name the end of the test's name, where gtest would
// otherwise put the index.
INSTANTIATE_TEST_SUITE_P(
    EveryRefusal, LineFileRefusal,
    testing::Values(
        TRefusal{.Name = "MissingFile", .Kind = CannotRead, .Message = "FILE: cannot be read: REASON.",
                 .Errno = ENOENT},
        TRefusal{.Name = "Folder",
                 .Kind = CannotRead,
                 .Message = "FILE: cannot be read: REASON.",
                 .Errno = EISDIR,
                 .Make = [](const QString&, const std::string& path) { return QDir().mkdir(QString::fromStdString(path)); }},
        TRefusal{.Name = "Unreadable",
                 .Text = OneLineFile(TwoVertices),
                 .Kind = CannotRead,
                 .Message = "FILE: cannot be read: REASON.",
                 .Errno = EACCES,
                 // Permissions do not stop the superuser.
                 .Make = [](const QString&, const std::string& path) {
                     // The && stops at the first false, so the superuser gets a skipped case and
                     // an untouched file. For anyone else mode 0 takes away the owner's right to
                     // read too, and opening fails with EACCES.
                     return ::geteuid() != 0 && ::chmod(path.c_str(), 0) == 0;
                 }},
        TRefusal{.Name = "Fifo",
                 .Kind = CannotRead,
                 .Message = "FILE: cannot be read: Not a regular file.",
                 .Make = [](const QString&, const std::string& path) { return MakeFifo(path); }},
        TRefusal{.Name = "OverSixteenMebibytes",
                 .Kind = TooLarge,
                 .Message = "FILE: too large for a line file; it must be at most 16777216 bytes.",
                 .Make = [](const QString&, const std::string& path) {
                     QFile file(QString::fromStdString(path));
                     // 16 << 20 is 16777216, the limit in the message, so the file is one byte
                     // over. The zeros that resize() fills it with name no version, and the lower
                     // limit is the one told.
                     return file.open(QIODevice::WriteOnly) && file.resize((qint64{16} << 20) + 1);
                 }},
        TRefusal{.Name = "Empty",
                 .Kind = Empty,
                 .Message = "FILE: empty; a line file is a JSON object in UTF-8.",
                 .Make = [](const QString& dir, const std::string&) {
                     // An empty Text means that no file is written at all, so the empty file has
                     // to be made here. WriteTestFile gives back the path; an empty string counts
                     // as failure.
                     return !WriteTestFile(dir, "t.mivel.json", QByteArray()).empty();
                 }},
        TRefusal{.Name = "OnlyWhiteSpace",
                 .Text = "\n \t\r\n",
                 .Kind = Empty,
                 .Message = "FILE: empty; a line file is a JSON object in UTF-8."},
        TRefusal{.Name = "SyntaxError",
                 .Text = "{\n  \"mivel\": 1\n  \"name\": \"T\"\n}\n",
                 .Kind = NotJson,
                 .Line = 3,
                 .Column = 4,
                 .Message = "FILE:3:4: not valid JSON (unterminated object); a line file is a JSON object in UTF-8."},
        // Three characters of two, three and four bytes before the error;
        // the parser stops just past the bracket.
        TRefusal{.Name = "SyntaxErrorColumnInCharacters",
                 .Text = "{\"name\": \"é→𝄞\" ]",
                 .Kind = NotJson,
                 .Line = 1,
                 .Column = 17,
                 .Message = "FILE:1:17: not valid JSON (unterminated object); a line file is a JSON object in UTF-8."},
        TRefusal{.Name = "NotUtf8",
                 .Text = "{\"mivel\": 1,\n \"name\": \"Gare \xe9\"}",
                 .Kind = NotJson,
                 .Line = 2,
                 .Column = 16,
                 .Message = "FILE:2:16: not valid JSON (invalid UTF8 string); a line file is a JSON object in UTF-8."},
        // As deep as Qt's reader refuses, in a field Mivel does not know.
        TRefusal{.Name = "NestedTooDeeply",
                 .Text = R"({"mivel": 1, "x": )" + std::string(1024, '[') + std::string(1024, ']') + "}",
                 .Kind = NotJson,
                 .Line = 1,
                 .Column = 1043,
                 .Message = "FILE:1:1043: not valid JSON (too deeply nested document); a line file is a JSON object "
                            "in UTF-8."},
        TRefusal{.Name = "NotAnObject",
                 .Text = "[1, 2]",
                 .Kind = NotAnObject,
                 .Message = "FILE: not a JSON object; a line file is one object, { ... }."},
        TRefusal{.Name = "OtherVersion",
                 .Text = R"({"mivel": 3, "name": "T"})",
                 .Kind = WrongVersion,
                 .Field = "mivel",
                 .Message = "FILE: mivel: version 3 is not known; this program reads versions 1 and 2."},
        TRefusal{.Name = "MissingField",
                 .Text = OneLineFile(R"("trains": 3)"),
                 .Kind = Missing,
                 .Field = "lines[0].vertices",
                 .Message = "FILE: lines[0].vertices: missing; it must be an array."},
        TRefusal{.Name = "WrongType",
                 .Text = OneLineFile(TwoVertices + R"(, "loop": "yes")"),
                 .Kind = WrongType,
                 .Field = "lines[0].loop",
                 .Message = "FILE: lines[0].loop: a string is given; it must be true or false."},
        TRefusal{.Name = "NumberAsString",
                 .Text = OneLineFile(TwoVertices + R"(, "trains": "12")"),
                 .Kind = WrongType,
                 .Field = "lines[0].trains",
                 .Message = "FILE: lines[0].trains: a string is given; it must be a number."},
        TRefusal{.Name = "VertexNotAPair",
                 .Text = OneLineFile(R"("vertices": [[10, 10], [90, 70, 5]])"),
                 .Kind = WrongLength,
                 .Field = "lines[0].vertices[1]",
                 .Message = "FILE: lines[0].vertices[1]: the array's length is 3; it must be 2."},
        TRefusal{.Name = "OneVertex",
                 .Text = OneLineFile(R"("vertices": [[10, 10]])"),
                 .Kind = TooFewVertices,
                 .Field = "lines[0].vertices",
                 .Message = "FILE: lines[0].vertices: too few vertices (1); this line needs at least 2."},
        TRefusal{.Name = "TwoVerticesOnALoop",
                 .Text = OneLineFile(TwoVertices + R"(, "loop": true)"),
                 .Kind = TooFewVertices,
                 .Field = "lines[0].vertices",
                 .Message = "FILE: lines[0].vertices: too few vertices (2); this line needs at least 3."},
        TRefusal{.Name = "ConsecutiveVerticesEqual",
                 .Text = OneLineFile(R"("vertices": [[10, 10], [50, 40], [50, 40]])"),
                 .Kind = RepeatedVertex,
                 .Field = "lines[0].vertices[2]",
                 .Message = "FILE: lines[0].vertices[2]: vertex 2 is the same point as vertex 1, next to it on "
                            "the path; consecutive vertices must differ."},
        TRefusal{.Name = "LoopEndingOnItsFirstVertex",
                 .Text = OneLineFile(R"("vertices": [[10, 10], [90, 10], [90, 70], [10, 10]], "loop": true)"),
                 .Kind = RepeatedVertex,
                 .Field = "lines[0].vertices[3]",
                 .Message = "FILE: lines[0].vertices[3]: vertex 3 is the same point as vertex 0, next to it on "
                            "the path; consecutive vertices must differ."},
        TRefusal{.Name = "PathShorterThanAPixel",
                 .Text = OneLineFile(R"("vertices": [[10, 10], [10.25, 10]])"),
                 .Kind = TooShort,
                 .Field = "lines[0].vertices",
                 .Message = "FILE: lines[0].vertices: the path is 0.25 pixels long; it must be at least 1 pixel long."},
        TRefusal{.Name = "VertexOutsideMap",
                 .Text = OneLineFile(R"("vertices": [[10, 10], [100.5, 70]])"),
                 .Kind = OutsideMap,
                 .Field = "lines[0].vertices[1]",
                 .Message = "FILE: lines[0].vertices[1]: (100.5, 70) is outside the map; x must be from 0 to 100 "
                            "and y from 0 to 80."},
        TRefusal{.Name = "StationOnAMissingVertex",
                 .Text = OneLineFile(TwoVertices + R"(, "stations": [{"vertex": 2, "name": "Gare"}])"),
                 .Kind = NoSuchVertex,
                 .Field = "lines[0].stations[0].vertex",
                 .Message = "FILE: lines[0].stations[0].vertex: there is no vertex 2; this line's vertices are "
                            "numbered from 0 to 1."},
        TRefusal{.Name = "TwoStationsOnOneVertex",
                 .Text = OneLineFile(TwoVertices +
                                     R"(, "stations": [{"vertex": 1, "name": "A"}, {"vertex": 1, "name": "B"}])"),
                 .Kind = RepeatedStation,
                 .Field = "lines[0].stations[1].vertex",
                 .Message = "FILE: lines[0].stations[1].vertex: vertex 1 already has a station, "
                            "lines[0].stations[0]; a vertex holds one station at most."},
        TRefusal{.Name = "CodeRepeated",
                 .Text = FileOfLines(R"({"name": "A", "code": "Tm", )" + TwoVertices + R"(}, {"name": "B", "code": "Tm", )"
                                     + TwoVertices + "}"),
                 .Kind = RepeatedCode,
                 .Field = "lines[1].code",
                 .Message = "FILE: lines[1].code: the code \"Tm\" is already that of lines[0]; each line's code "
                            "must be its own."},
        TRefusal{.Name = "CodeNotLetters",
                 .Text = OneLineFile(TwoVertices + R"(, "code": "T1")"),
                 .Kind = BadCode,
                 .Field = "lines[0].code",
                 .Message = "FILE: lines[0].code: \"T1\" is not a code; a code is one to three letters, A to Z or "
                            "a to z."},
        TRefusal{.Name = "NoTrains",
                 .Text = OneLineFile(TwoVertices + R"(, "trains": 0)"),
                 .Kind = OutOfWholeRange,
                 .Field = "lines[0].trains",
                 .Message = "FILE: lines[0].trains: 0 is out of range; it must be a whole number from 1 to 99."},
        TRefusal{.Name = "TooManyTrains",
                 .Text = OneLineFile(TwoVertices + R"(, "trains": 100)"),
                 .Kind = OutOfWholeRange,
                 .Field = "lines[0].trains",
                 .Message = "FILE: lines[0].trains: 100 is out of range; it must be a whole number from 1 to 99."},
        TRefusal{.Name = "TrainsNotWhole",
                 .Text = OneLineFile(TwoVertices + R"(, "trains": 2.5)"),
                 .Kind = OutOfWholeRange,
                 .Field = "lines[0].trains",
                 .Message = "FILE: lines[0].trains: 2.5 is out of range; it must be a whole number from 1 to 99."},
        TRefusal{.Name = "HeadwayTooShort",
                 .Text = OneLineFile(TwoVertices + R"(, "headway": 0.005)"),
                 .Kind = OutOfRange,
                 .Field = "lines[0].headway",
                 .Message = "FILE: lines[0].headway: 0.005 is out of range; it must be a number from 0.01 to 3600."},
        TRefusal{.Name = "HeadwayTooLong",
                 .Text = OneLineFile(TwoVertices + R"(, "headway": 3600.5)"),
                 .Kind = OutOfRange,
                 .Field = "lines[0].headway",
                 .Message = "FILE: lines[0].headway: 3600.5 is out of range; it must be a number from 0.01 to 3600."},
        TRefusal{.Name = "SpeedZero",
                 .Text = OneLineFile(TwoVertices + R"(, "speed": 0)"),
                 .Kind = OutOfPositiveRange,
                 .Field = "lines[0].speed",
                 .Message = "FILE: lines[0].speed: 0 is out of range; it must be above 0 and at most 10000."},
        TRefusal{.Name = "SpeedTooHigh",
                 .Text = OneLineFile(TwoVertices + R"(, "speed": 10000.5)"),
                 .Kind = OutOfPositiveRange,
                 .Field = "lines[0].speed",
                 .Message = "FILE: lines[0].speed: 10000.5 is out of range; it must be above 0 and at most 10000."},
        TRefusal{.Name = "DwellNegative",
                 .Text = OneLineFile(TwoVertices + R"(, "dwell": -0.5)"),
                 .Kind = OutOfRange,
                 .Field = "lines[0].dwell",
                 .Message = "FILE: lines[0].dwell: -0.5 is out of range; it must be a number from 0 to 3600."},
        TRefusal{.Name = "DwellTooLong",
                 .Text = OneLineFile(TwoVertices + R"(, "dwell": 3601)"),
                 .Kind = OutOfRange,
                 .Field = "lines[0].dwell",
                 .Message = "FILE: lines[0].dwell: 3601 is out of range; it must be a number from 0 to 3600."},
        TRefusal{.Name = "UnknownColour",
                 .Text = OneLineFile(TwoVertices + R"(, "colour": "blurple")"),
                 .Kind = UnknownColour,
                 .Field = "lines[0].colour",
                 .Message = "FILE: lines[0].colour: \"blurple\" is not a colour; give a colour's name, such as "
                            "\"red\", or #rrggbb."},
        TRefusal{.Name = "MapMissing",
                 .Text = OneLineFile(TwoVertices, R"("map": "gone.png")"),
                 .Kind = MapCannotRead,
                 .Field = "map",
                 .Message = "FILE: map: the picture \"DIR/gone.png\" cannot be read: REASON.",
                 .Errno = ENOENT},
        TRefusal{.Name = "MapFifo",
                 .Text = OneLineFile(TwoVertices, R"("map": "fifo.png")"),
                 .Kind = MapCannotRead,
                 .Field = "map",
                 .Message = "FILE: map: the picture \"DIR/fifo.png\" cannot be read: Not a regular file.",
                 .Make = [](const QString& dir, const std::string&) {
                     // The line file itself is a regular file; only its map is a FIFO, so the
                     // reason is told at the field "map" with the picture's path.
                     return MakeFifo((dir + "/fifo.png").toStdString());
                 }},
        TRefusal{.Name = "MapNotAPicture",
                 .Text = OneLineFile(TwoVertices, R"("map": "text.png")"),
                 .Kind = MapNotPicture,
                 .Field = "map",
                 .Message = "FILE: map: \"DIR/text.png\" is not a picture that can be read (Unsupported image "
                            "format); give a PNG, JPEG or BMP picture."},
        TRefusal{.Name = "MapTooLarge",
                 .Text = OneLineFile(TwoVertices, R"("map": "wide.png")"),
                 .Kind = MapTooLarge,
                 .Field = "map",
                 .Message = "FILE: map: the picture \"DIR/wide.png\" is 16385 x 2 pixels; a map may be at most "
                            "16384 pixels a side."},
        TRefusal{.Name = "SizeTooLarge",
                 .Text = OneLineFile(TwoVertices, R"("size": [100, 16385])"),
                 .Kind = OutOfWholeRange,
                 .Field = "size[1]",
                 .Message = "FILE: size[1]: 16385 is out of range; it must be a whole number from 1 to 16384."},
        TRefusal{.Name = "MapAndSize",
                 .Text = OneLineFile(TwoVertices, R"("map": "map.png", "size": [100, 80])"),
                 .Kind = MapAndSize,
                 .Message = "FILE: both \"map\" and \"size\" are given; give one of them: a picture, or the size "
                            "of a plain background."},
        TRefusal{.Name = "NeitherMapNorSize",
                 .Text = OneLineFile(TwoVertices, R"("draw": true)"),
                 .Kind = NeitherMapNorSize,
                 .Message = "FILE: neither \"map\" nor \"size\" is given; give one of them: a picture, or the size "
                            "of a plain background."},
        TRefusal{.Name = "NoLines",
                 .Text = FileOfLines(""),
                 .Kind = NoLines,
                 .Field = "lines",
                 .Message = "FILE: lines: no lines are given; a file needs at least one."},
        TRefusal{.Name = "TwentySevenLines",
                 .Text = FileOfLines(Lines(27)),
                 .Kind = TooManyLines,
                 .Field = "lines",
                 .Message = "FILE: lines: 27 lines are too many; a file may hold at most 26."},
        TRefusal{.Name = "OverTwoHundredFiftySixMebibytes",
                 .Kind = TooLarge,
                 .Message = "FILE: too large for a line file; it must be at most 268435456 bytes.",
                 .Make = [](const QString&, const std::string& path) {
                     QFile file(QString::fromStdString(path));
                     // 256 << 20 is 268435456, so this is one byte past the larger limit. That
                     // limit is the one told although the zeros name no version, unlike in
                     // OverSixteenMebibytes, whose size a timetable may have.
                     return file.open(QIODevice::WriteOnly) && file.resize((qint64{256} << 20) + 1);
                 }},
        // Only a timetable may be larger than 16 MiB.
        TRefusal{.Name = "Version1OverSixteenMebibytes",
                 .Kind = TooLarge,
                 .Message = "FILE: too large for a line file; it must be at most 16777216 bytes.",
                 .Make = [](const QString& dir, const std::string&) {
                     // JSON allows white space after the object, so the text stays valid and its
                     // size is the one problem. The 16777217 spaces pass the limit by themselves,
                     // whatever the length of the text before them.
                     const QByteArray text = QByteArray::fromStdString(OneLineFile(TwoVertices)) +
                                             QByteArray((16 << 20) + 1, ' ');
                     // Made here and not in Text, so the 16 MiB exist only while this case runs,
                     // not in the list of parameters throughout.
                     return !WriteTestFile(dir, "t.mivel.json", text).empty();
                 }},
        // A timetable may be larger: its syntax error is told, not its size.
        TRefusal{.Name = "TimetableOverSixteenMebibytesCutShort",
                 .Kind = NotJson,
                 .Line = 16777218,
                 .Column = 1,
                 .Message = "FILE:16777218:1: not valid JSON (unterminated object); a line file is a JSON object in "
                            "UTF-8.",
                 .Make = [](const QString& dir, const std::string&) {
                     const QByteArray text = R"({"mivel": 2, "name": "T",)" + QByteArray((16 << 20) + 1, '\n');
                     return !WriteTestFile(dir, "t.mivel.json", text).empty();
                 }},
        TRefusal{.Name = "FiveHundredAndOneLines",
                 .Text = R"({"mivel": 2, "name": "T", "size": [100, 80], "lines": [)" + Lines(501) + "]}",
                 .Kind = TooManyLines,
                 .Field = "lines",
                 .Message = "FILE: lines: 501 lines are too many; a file may hold at most 500."},
        TRefusal{.Name = "TimetableCodeWithAHyphen",
                 .Text = TimetableFile(R"("code": "S-1", )" + OneTrip(TwoStops)),
                 .Kind = BadTimetableCode,
                 .Field = "lines[0].code",
                 .Message = "FILE: lines[0].code: \"S-1\" is not a code; a code is one to four letters and digits, "
                            "A to Z, a to z or 0 to 9."},
        TRefusal{.Name = "ClockNotATime",
                 .Text = TimetableFile(OneTrip(TwoStops), R"("clock": "8h00", )"),
                 .Kind = NotATime,
                 .Field = "clock",
                 .Message = "FILE: clock: \"8h00\" is not a time; a time is H:MM:SS or HH:MM:SS."},
        TRefusal{.Name = "ClockOf48Hours",
                 .Text = TimetableFile(OneTrip(TwoStops), R"("clock": "48:00:00", )"),
                 .Kind = HoursOutOfRange,
                 .Field = "clock",
                 .Message = "FILE: clock: the hours of \"48:00:00\" are out of range; they must be from 0 to 47."},
        TRefusal{.Name = "MinutesOutOfRange",
                 .Text = TimetableFile(OneTrip(R"([0, "25:00:00", "25:61:00"], [2, "26:00:00", "26:00:00"])")),
                 .Kind = MinutesOutOfRange,
                 .Field = "lines[0].trips[0].stops[0][2]",
                 .Message = "FILE: lines[0].trips[0].stops[0][2]: the minutes of \"25:61:00\" are out of range; "
                            "they must be from 00 to 59."},
        TRefusal{.Name = "SecondsOutOfRange",
                 .Text = TimetableFile(OneTrip(R"([0, "8:00:00", "8:00:00"], [2, "8:01:00", "8:01:60"])")),
                 .Kind = SecondsOutOfRange,
                 .Field = "lines[0].trips[0].stops[1][2]",
                 .Message = "FILE: lines[0].trips[0].stops[1][2]: the seconds of \"8:01:60\" are out of range; "
                            "they must be from 00 to 59."},
        TRefusal{.Name = "DayThatDoesNotExist",
                 .Text = TimetableFile(OneTrip(TwoStops), R"("day": "2027-04-31", )"),
                 .Kind = BadDay,
                 .Field = "day",
                 .Message = "FILE: day: \"2027-04-31\" is not a day; a day is YYYY-MM-DD, a date that exists."},
        TRefusal{.Name = "HeadwayBesideTrips",
                 .Text = TimetableFile(R"("headway": 2, )" + OneTrip(TwoStops)),
                 .Kind = HeadwayWithTrips,
                 .Field = "lines[0].headway",
                 .Message = "FILE: lines[0].headway: \"headway\" is given beside \"trips\"; a line runs either "
                            "its trips or trains at a headway, not both."},
        TRefusal{.Name = "NoTrips",
                 .Text = TimetableFile(R"("trips": [])"),
                 .Kind = NoTrips,
                 .Field = "lines[0].trips",
                 .Message = "FILE: lines[0].trips: no trips are given; give at least one, or leave \"trips\" out "
                            "for trains at a headway."},
        TRefusal{.Name = "TripOfOneStop",
                 .Text = TimetableFile(OneTrip(R"([0, "8:00:00", "8:00:00"])")),
                 .Kind = TooFewStops,
                 .Field = "lines[0].trips[0].stops",
                 .Message = "FILE: lines[0].trips[0].stops: too few stops (1); a trip needs at least 2."},
        TRefusal{.Name = "StopNotAnArray",
                 .Text = TimetableFile(OneTrip(R"([0, "8:00:00", "8:00:00"], {"station": 2})")),
                 .Kind = WrongType,
                 .Field = "lines[0].trips[0].stops[1]",
                 .Message = "FILE: lines[0].trips[0].stops[1]: an object is given; it must be a stop [station, "
                            "arrive, depart]."},
        TRefusal{.Name = "StopOfTwoValues",
                 .Text = TimetableFile(OneTrip(R"([0, "8:00:00", "8:00:00"], [2, "8:01:00"])")),
                 .Kind = WrongLength,
                 .Field = "lines[0].trips[0].stops[1]",
                 .Message = "FILE: lines[0].trips[0].stops[1]: the array's length is 2; it must be 3."},
        TRefusal{.Name = "TimeAsANumber",
                 .Text = TimetableFile(OneTrip(R"([0, 28800, "8:00:00"], [2, "8:01:00", "8:01:00"])")),
                 .Kind = WrongType,
                 .Field = "lines[0].trips[0].stops[0][1]",
                 .Message = "FILE: lines[0].trips[0].stops[0][1]: a number is given; it must be a string."},
        TRefusal{.Name = "StationOutOfRange",
                 .Text = TimetableFile(OneTrip(R"([0, "8:00:00", "8:00:00"], [3, "8:01:00", "8:01:00"])")),
                 .Kind = NoSuchStation,
                 .Field = "lines[0].trips[0].stops[1]",
                 .Message = "FILE: lines[0].trips[0].stops[1]: there is no station 3; this line's stations are "
                            "numbered from 0 to 2."},
        TRefusal{.Name = "DirOfTwo",
                 .Text = TimetableFile(OneTrip(TwoStops, R"("dir": 2, )")),
                 .Kind = BadDir,
                 .Field = "lines[0].trips[0].dir",
                 .Message = "FILE: lines[0].trips[0].dir: 2 is not a direction; it must be 1 or -1."},
        TRefusal{.Name = "DirOnAnOpenLine",
                 .Text = TimetableFile(OneTrip(TwoStops, R"("dir": -1, )")),
                 .Kind = DirOnOpenLine,
                 .Field = "lines[0].trips[0].dir",
                 .Message = "FILE: lines[0].trips[0].dir: a direction of -1 on a line that is not a loop; on an "
                            "open line the stops give the trip's way: leave \"dir\" out."},
        TRefusal{.Name = "ArrivalAfterDeparture",
                 .Text = TimetableFile(OneTrip(R"([0, "8:00:30", "8:00:00"], [2, "8:01:00", "8:01:00"])")),
                 .Kind = ArriveAfterDepart,
                 .Field = "lines[0].trips[0].stops[0]",
                 .Message = "FILE: lines[0].trips[0].stops[0]: the train arrives at 08:00:30, after it leaves at "
                            "08:00:00; it must arrive before it leaves."},
        TRefusal{.Name = "ArrivalBeforeTheDepartureBefore",
                 .Text = TimetableFile(OneTrip(R"([0, "8:00:00", "8:02:00"], [2, "8:01:00", "8:03:00"])")),
                 .Kind = ArriveBeforeLeaving,
                 .Field = "lines[0].trips[0].stops[1]",
                 .Message = "FILE: lines[0].trips[0].stops[1]: the train arrives at 08:01:00, before it leaves the "
                            "stop before at 08:02:00; it must arrive after it leaves the stop before."},
        TRefusal{.Name = "TwoStopsInARowAtOneStation",
                 .Text = TimetableFile(OneTrip(R"([1, "8:00:00", "8:00:00"], [1, "8:01:00", "8:01:00"])")),
                 .Kind = RepeatedStop,
                 .Field = "lines[0].trips[0].stops[1]",
                 .Message = "FILE: lines[0].trips[0].stops[1]: the stop before is at station 1 too; two stops in a "
                            "row must be at different stations."},
        TRefusal{.Name = "OutboundTripThatTurnsBack",
                 .Text = TimetableFile(OneTrip(R"([0, "8:00:00", "8:00:00"], [2, "8:01:00", "8:01:00"],
                                                 [1, "8:02:00", "8:02:00"])")),
                 .Kind = TurnsBack,
                 .Field = "lines[0].trips[0].stops[2]",
                 .Message = "FILE: lines[0].trips[0].stops[2]: station 1 is not further along the path than "
                            "station 2, the stop before; this trip runs away from vertex 0 and may not turn back."},
        TRefusal{.Name = "InboundTripThatTurnsBack",
                 .Text = TimetableFile(OneTrip(R"([2, "8:00:00", "8:00:00"], [0, "8:01:00", "8:01:00"],
                                                 [1, "8:02:00", "8:02:00"])")),
                 .Kind = TurnsBack,
                 .Field = "lines[0].trips[0].stops[2]",
                 .Message = "FILE: lines[0].trips[0].stops[2]: station 1 is not nearer vertex 0 than station 0, "
                            "the stop before; this trip runs towards vertex 0 and may not turn back."}),
    [](const testing::TestParamInfo<TRefusal>& info) { return std::string(info.param.Name); });

// A value from the file that looks like a placeholder is told as it is.
TEST(LineFileMessage, TellsTheFilesTextAsItIs)
{
    // Line and Column are 0, so no place in the text follows the path. The value holds two of the
    // marks that QString::arg fills in, in reverse order, so a message that filled them would read
    // differently.
    const TLineFileProblem problem{UnknownColour, "lines[0].colour", 0, 0, {"%2 %1"}};
    // The path holds a mark as well. With chained calls, "%1: %2".arg(path).arg(field) would first
    // give "a%1.json: %2", and the second call would then put the field into the path, as arg()
    // replaces the lowest number left.
    EXPECT_EQ(LineFileMessage(problem, QStringLiteral("a%1.json")).toStdString(),
              "a%1.json: lines[0].colour: \"%2 %1\" is not a colour; give a colour's name, such as \"red\", or #rrggbb.");
}

}  // namespace

}  // namespace Mivel
