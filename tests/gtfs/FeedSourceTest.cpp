// Feeds as folders and zips, read through the same import.

#include "gtfs/FeedMessages.h"
#include "gtfs/FeedSource.h"
#include "tests/gtfs/TestFeed.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <zip.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace Mivel {

namespace {

// One route with two stops and one trip at 08:00, which imports as a single line. The tests spoil
// a copy of it in one way each, so that a refusal can come from that change alone.
TTestFeed SmallFeed()
{
    TTestFeed feed;
    feed.Route("R", "A", "Nord – Sud").StopsInLine(2);
    feed.TimedTrip("R", "t0", {"S1", "S2"}, 8 * 3600);
    return feed;
}

// A zip of the feed's files, each under `folder` (none when empty).
std::string WriteZip(const QTemporaryDir& dir, const TTestFeed& feed, const std::vector<std::string>& folders)
{
    const std::string path = dir.filePath("feed.zip").toStdString();
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    EXPECT_NE(archive, nullptr);
    // Every folder gets a full copy of the feed, so two names here make a zip of two feeds. An
    // empty name puts the files at the top, without a leading slash.
    for (const std::string& folder : folders) {
        for (const auto& [name, text] : feed.Files()) {
            zip_source_t* source = zip_source_buffer(archive, text.data(), text.size(), 0);
            zip_file_add(archive, (folder.empty() ? name : folder + "/" + name).c_str(), source, ZIP_FL_OVERWRITE);
        }
    }
    EXPECT_EQ(zip_close(archive), 0);
    return path;
}

using TEntries = std::vector<std::pair<std::string, std::string>>;

// A zip of these names and contents, in order.
std::string WriteEntries(const QTemporaryDir& dir, const TEntries& entries)
{
    const std::string path = dir.filePath("entries.zip").toStdString();
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    EXPECT_NE(archive, nullptr);
    for (const auto& [name, text] : entries) {
        // The last argument, 0, leaves the text with its owner: libzip neither copies nor frees
        // it, and reads it only in zip_close. The entries must therefore stay alive and unchanged
        // until then.
        zip_source_t* source = zip_source_buffer(archive, text.data(), text.size(), 0);
        EXPECT_GE(zip_file_add(archive, name.c_str(), source, 0), 0) << name;
    }
    // libzip writes the archive only here, so a failure to write shows in this result and not in
    // the calls that add files.
    EXPECT_EQ(zip_close(archive), 0);
    return path;
}

// Renames a file of the zip in its headers, byte for byte, as no archiver
// would: to a name it has already.
void Rename(const std::string& zip, const std::string& from, const std::string& to)
{
    QFile file(QString::fromStdString(zip));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    // Both names must be of one length, as the zip's headers hold name lengths and offsets that
    // are not mended here. "gtfs/stops.tx_" and "gtfs/stops.txt" have 14 bytes each. Replacing
    // every occurrence changes the local header and the directory at the zip's end alike.
    bytes.replace(QByteArray::fromStdString(from), QByteArray::fromStdString(to));
    // Reading left the position at the end; without going back, the changed bytes would be
    // appended after the old ones.
    file.seek(0);
    file.write(bytes);
}

// The folder is set before each name as it stands, so it must bring its own separator: "a/b/c/" or
// "feed\". That is what lets a case use a backslash, where WriteZip puts in "/" itself.
TEntries EntriesOf(const TTestFeed& feed, const std::string& folder = {})
{
    TEntries entries;
    for (const auto& [name, text] : feed.Files())
        entries.emplace_back(folder + name, text);
    return entries;
}

// Runs the whole way from path to import and gives one list of strings to compare: the messages of
// opening if no source comes of it, "imported N" with the count of lines if a file is made, else
// the import's messages.
std::vector<std::string> ImportFrom(const std::string& path)
{
    TFeedProblems problems;
    const std::unique_ptr<TFeedSource> source = OpenFeed(path, problems);
    if (!source)
        return Messages(problems);
    const TFeedImport import = ImportFeed(*source, {});
    if (import.File)
        return {"imported " + std::to_string(import.File->Lines.size())};
    return Messages(import.Problems);
}

TEST(FeedSource, ReadsAFolder)
{
    QTemporaryDir dir;
    SmallFeed().WriteTo(dir.path().toStdString());
    EXPECT_EQ(ImportFrom(dir.path().toStdString()), std::vector<std::string>{"imported 1"});
}

TEST(FeedSource, ReadsAZipWithItsFilesAtTheTopOrInOneFolder)
{
    for (const std::string& folder : {std::string(), std::string("gtfs")}) {
        QTemporaryDir dir;
        // "__MACOSX" holds a full copy of the feed as well, so this passes only if that folder is
        // left out of account. Any other second folder makes the zip one of several feeds, as the
        // next test shows.
        const std::string zip = WriteZip(dir, SmallFeed(), {folder, "__MACOSX"});
        EXPECT_EQ(ImportFrom(zip), std::vector<std::string>{"imported 1"}) << folder;
    }
}

TEST(FeedSource, RefusesAZipOfSeveralFeeds)
{
    QTemporaryDir dir;
    const std::string zip = WriteZip(dir, SmallFeed(), {"one", "two"});
    EXPECT_EQ(ImportFrom(zip), std::vector<std::string>{"\"" + zip + "\" holds feeds in several folders, \"one\" and "
                                                        "\"two\"; give a zip of one feed."});
}

TEST(FeedSource, RefusesWhatIsNoFeed)
{
    QTemporaryDir dir;
    TTestFeed().Replace("notes.txt", "hello").WriteTo(dir.path().toStdString());
    const std::string notZip = dir.filePath("notes.txt").toStdString();
    const std::string missing = dir.filePath("missing.zip").toStdString();
    // The words in brackets are libzip's own, and "No such file or directory" below is the
    // system's, so both expectations rest on wording from outside the program.
    EXPECT_EQ(ImportFrom(notZip), std::vector<std::string>{"\"" + notZip + "\" is neither a folder nor a zip file "
                                                           "(Not a zip archive); give a GTFS feed, zipped or as a "
                                                           "folder of its .txt files."});
    EXPECT_EQ(ImportFrom(missing),
              std::vector<std::string>{"the feed \"" + missing + "\" cannot be opened: No such file or directory."});
}

TEST(FeedSource, AFileThatIsNoRegularFileIsNotRead)
{
    QTemporaryDir dir;
    TTestFeed feed = SmallFeed();
    feed.WriteTo(dir.path().toStdString());
    // mkdir fails on a name that is taken, so the assertion also makes sure that the small feed
    // wrote no shapes.txt of its own. A folder of that name must be told as unreadable, not passed
    // over as if the file were absent.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("shapes.txt")));
    EXPECT_EQ(ImportFrom(dir.path().toStdString()), std::vector<std::string>{"shapes.txt: cannot be read: Is a directory."});
}

// The zip's path is known only once the test has its temporary folder, so Message holds the word
// "ZIP" where the path belongs.
struct TMisplacedCase {
    const char* Name;
    TEntries Entries;
    std::string Message;  // after the zip's path
};

// GoogleTest finds this by the argument's type and prints the name in place of the struct's raw
// bytes.
void PrintTo(const TMisplacedCase& misplaced, std::ostream* out)
{
    *out << misplaced.Name;
}

class MisplacedFeed : public testing::TestWithParam<TMisplacedCase> {};

TEST_P(MisplacedFeed, IsToldWhereItIsAndWhereItShouldBe)
{
    QTemporaryDir dir;
    const std::string zip = WriteEntries(dir, GetParam().Entries);
    std::string message = GetParam().Message;
    // Only the first "ZIP" is replaced, and the search minds case, so "zip" in the wording stays.
    // A message without the word would make replace throw std::out_of_range.
    message.replace(message.find("ZIP"), 3, zip);
    EXPECT_EQ(ImportFrom(zip), std::vector<std::string>{message});
}

// The names become part of the tests' names, so they must be unique and hold only letters, digits
// and underscores. In the last case gtfs.zip is just the two bytes "PK", so the message has to
// come without the inner zip being a whole one.
INSTANTIATE_TEST_SUITE_P(
    Zip, MisplacedFeed,
    testing::Values(
        TMisplacedCase{"ThreeFoldersDeep", EntriesOf(SmallFeed(), "a/b/c/"),
                       "the feed's files are inside the folder \"a/b/c/\" of \"ZIP\"; a feed's files stand at "
                       "the top of the zip, or in one folder: zip that folder itself."},
        TMisplacedCase{"Backslashed", EntriesOf(SmallFeed(), "feed\\"),
                       "\"ZIP\" names its files with backslashes, as \"feed\\agency.txt\"; a zip's folders are "
                       "cut by \"/\": zip the feed again with another archiver."},
        TMisplacedCase{"InAZip", {{"readme.txt", "The feed."}, {"gtfs.zip", "PK"}},
                       "\"ZIP\" holds no feed but another zip, \"gtfs.zip\": unzip it first, and give the zip "
                       "inside."}),
    [](const testing::TestParamInfo<TMisplacedCase>& info) { return info.param.Name; });

TEST(FeedSource, RefusesAZipThatHoldsAFileTwice)
{
    QTemporaryDir dir;
    TEntries entries = EntriesOf(SmallFeed(), "gtfs/");
    // With flags of 0 zip_file_add refuses a name the archive has already, so the second stops.txt
    // goes in under another name of the same length and is renamed in the finished zip.
    entries.emplace_back("gtfs/stops.tx_", "stop_id,stop_lat,stop_lon\nS1,0,0\n");
    const std::string zip = WriteEntries(dir, entries);
    Rename(zip, "gtfs/stops.tx_", "gtfs/stops.txt");
    EXPECT_EQ(ImportFrom(zip),
              std::vector<std::string>{"stops.txt: the zip holds this file more than once; a feed has one of each."});
}

TEST(FeedSource, TellsADamagedZipAsSuch)
{
    QTemporaryDir dir;
    const std::string zip = WriteEntries(dir, EntriesOf(SmallFeed()));
    // A zip's directory stands at its end, so half the file loses it while the start still looks
    // like a zip. That must be told apart from a file that never was one.
    ASSERT_TRUE(QFile::resize(QString::fromStdString(zip), QFileInfo(QString::fromStdString(zip)).size() / 2));
    const std::vector<std::string> messages = ImportFrom(zip);
    ASSERT_EQ(messages.size(), 1u);
    // Only the message's two ends are compared, which leaves the detail in the brackets open.
    EXPECT_TRUE(messages[0].starts_with("\"" + zip + "\" is a damaged zip file (")) << messages[0];
    EXPECT_TRUE(messages[0].ends_with("); it may have been cut short: download or copy it again.")) << messages[0];
}

// A stop_times.txt of empty lines, which deflate a thousand to one.
std::string Repetitive(std::size_t bytes)
{
    return "trip_id,arrival_time,departure_time,stop_id,stop_sequence\n" + std::string(bytes, '\n');
}

// Sets the inflated size the zip declares for `name`, in both its headers.
void DeclareSize(const std::string& zip, const std::string& name, std::uint32_t size)
{
    QFile file(QString::fromStdString(zip));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    const QByteArray wanted = QByteArray::fromStdString(name);
    for (qsizetype at = bytes.indexOf(wanted); at >= 0; at = bytes.indexOf(wanted, at + 1)) {
        // A local header names its file 30 bytes in, the directory's 46.
        for (const auto& [offset, field] : {std::pair{30, 22}, std::pair{46, 24}}) {
            // Steps back from the name to where a header would begin; a result below 0 means the
            // name stands too near the start for that kind of header.
            const qsizetype header = at - offset;
            // Local headers begin with "PK" and byte 3, directory entries with "PK" and byte 1;
            // other places where the name occurs are left alone. The size goes in lowest byte
            // first: 1000 is 0x3E8, written E8 03 00 00.
            if (header >= 0 && bytes.mid(header, 2) == "PK" && (bytes[header + 2] == 3 || bytes[header + 2] == 1))
                for (int k = 0; k < 4; ++k)
                    bytes[header + field + k] = static_cast<char>((size >> (8 * k)) & 0xFF);
        }
    }
    file.seek(0);
    file.write(bytes);
}

TEST(FeedSource, RefusesAFileThatInflatesAHundredfoldWhateverTheZipDeclares)
{
    // The first round leaves the true size of over 8 million bytes in the headers, the second
    // declares 1000. Since both must be refused, the declared size alone cannot decide; the bytes
    // that really come out have to count.
    for (const bool lies : {false, true}) {
        QTemporaryDir dir;
        TEntries entries = EntriesOf(SmallFeed().Replace("stop_times.txt", Repetitive(std::size_t{8} << 20)));
        const std::string zip = WriteEntries(dir, entries);
        if (lies)
            DeclareSize(zip, "stop_times.txt", 1000);
        const std::vector<std::string> messages = ImportFrom(zip);
        ASSERT_EQ(messages.size(), 1u) << lies << messages[0] << messages[1];
        EXPECT_TRUE(messages[0].starts_with("stop_times.txt: inflates to over ")) << messages[0];
        EXPECT_TRUE(messages[0].ends_with(" bytes in the zip; no file of a feed is so repetitive, and it is not read, "
                                          "lest the zip fill the memory."))
            << messages[0];
    }
}

TEST(FeedSource, AFeedWithoutAFileItNeedsIsRefusedBeforeAnyIsRead)
{
    QTemporaryDir dir;
    // The feed has two faults, a missing agency.txt and a stop_times.txt that would be refused for
    // its size. Only the first may be told, which shows that the other file was not inflated
    // before the check.
    TTestFeed feed = SmallFeed().Replace("stop_times.txt", Repetitive(std::size_t{8} << 20)).Without("agency.txt");
    EXPECT_EQ(ImportFrom(WriteEntries(dir, EntriesOf(feed))),
              std::vector<std::string>{"agency.txt: missing from the feed; the import needs it."});
}

}  // namespace

}  // namespace Mivel
