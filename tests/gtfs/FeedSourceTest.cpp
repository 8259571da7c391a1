// Feeds as folders and zips, read through the same import.

#include "gtfs/FeedMessages.h"
#include "gtfs/FeedSource.h"
#include "tests/gtfs/TestFeed.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <zip.h>

#include <string>
#include <vector>

namespace Mivel {

namespace {

// One route with one trip over two stops, which imports as a single line; the tests below count on
// "imported 1".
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
    // ZIP_TRUNCATE drops what an archive at this path held, so only the entries added below are in
    // it.
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    EXPECT_NE(archive, nullptr);
    for (const std::string& folder : folders) {
        for (const auto& [name, text] : feed.Files()) {
            // libzip does not copy the buffer, and the last argument 0 leaves it to its owner. The
            // bytes are read in zip_close, so they must live until then.
            zip_source_t* source = zip_source_buffer(archive, text.data(), text.size(), 0);
            // The folder is only a prefix of the entry's name; no entry is made for the folder
            // itself. Once added, the source belongs to the archive.
            zip_file_add(archive, (folder.empty() ? name : folder + "/" + name).c_str(), source, ZIP_FL_OVERWRITE);
        }
    }
    // The archive is written here, so a failure to read a source or to write the file shows up in
    // this result.
    EXPECT_EQ(zip_close(archive), 0);
    return path;
}

// Brings every outcome down to a list of strings, so that a test compares once: the problems of
// opening, the problems of the import, or "imported" and the number of lines.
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
        // "__MACOSX", the folder macOS adds to its zips, gets a full copy of the feed here. If it
        // counted as a folder of its own, the zip would be refused as holding several feeds.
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
    // The path of the text file itself, not of its folder, so it is tried as a zip. The words in
    // brackets in the message are libzip's own.
    const std::string notZip = dir.filePath("notes.txt").toStdString();
    const std::string missing = dir.filePath("missing.zip").toStdString();
    EXPECT_EQ(ImportFrom(notZip), std::vector<std::string>{"\"" + notZip + "\" is neither a folder nor a zip file "
                                                           "(Not a zip archive); give a GTFS feed, zipped or as a "
                                                           "folder of its .txt files."});
    // The end of this message is the system's text for a path that does not exist.
    EXPECT_EQ(ImportFrom(missing),
              std::vector<std::string>{"the feed \"" + missing + "\" cannot be opened: No such file or directory."});
}

TEST(FeedSource, AFileThatIsNoRegularFileIsNotRead)
{
    QTemporaryDir dir;
    TTestFeed feed = SmallFeed();
    feed.WriteTo(dir.path().toStdString());
    // mkdir succeeds only if the feed wrote no shapes.txt, and ReadsAFolder shows that such a feed
    // imports. So a missing shapes.txt is accepted, but one that is there and cannot be read is a
    // problem.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("shapes.txt")));
    EXPECT_EQ(ImportFrom(dir.path().toStdString()), std::vector<std::string>{"shapes.txt: cannot be read: Is a directory."});
}

}  // namespace

}  // namespace Mivel
