// An import watched as the window and the tool watch it: how far it has
// read, and Cancel.

#include "gtfs/WatchedFeed.h"
#include "tests/gtfs/TestFeed.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

namespace Mivel {

namespace {

// A feed whose stop_times.txt takes many reads.
TTestFeed LongFeed()
{
    TTestFeed feed;
    feed.StopsInLine(3).Route("M", "M", "Metro");
    // Trip 3999 gets 18000 + 39990 = 57990 seconds, so even the last time given stays below the
    // 86400 of one day.
    for (int trip = 0; trip < 4000; ++trip)
        feed.TimedTrip("M", "T" + std::to_string(trip), {"S1", "S2", "S3"}, 5 * 3600 + trip * 10);
    return feed;
}

std::vector<std::string_view> EveryFile()
{
    // A copy, because insert would otherwise change the shared list that other tests in the
    // program may use.
    std::vector<std::string_view> files = BaseFiles;
    files.insert(files.end(), TimetableFiles.begin(), TimetableFiles.end());
    return files;
}

TEST(WatchedImport, ToldItsProgressUpToTheWholeFeedAndImportsTheSame)
{
    const TTestFeed feed = LongFeed();
    TMemoryFeed memory = feed.Feed();
    std::vector<double> shares;
    TWatchedFeed watched(memory, {[&](double share) { shares.push_back(share); }, nullptr}, EveryFile());
    const TFeedImport import = ImportFeed(watched, {});
    ASSERT_TRUE(import.File);
    // The expected file comes from the same feed imported without a watcher, so watching must not
    // change the result.
    EXPECT_EQ(*import.File, *feed.Import().File);
    ASSERT_GT(shares.size(), 4u) << "told as it reads, not only at the end";
    // Strictly rising: a share told twice fails as surely as one that falls back.
    for (std::size_t i = 1; i < shares.size(); ++i)
        EXPECT_GT(shares[i], shares[i - 1]);
    EXPECT_DOUBLE_EQ(shares.back(), 1.0);
}

TEST(WatchedImport, CancelStopsTheReadingAndTheImportMakesNothing)
{
    TMemoryFeed memory = LongFeed().Feed();
    // Declared before the watched feed that gets its address, so the flag outlives it.
    std::atomic<bool> cancel = false;
    double most = 0;
    TWatchedFeed watched(memory, {[&](double share) {
                                      most = share;
                                      // The callback runs while ImportFeed reads, so the flag is
                                      // raised in mid-import. Stopping is asked for just past 0.2
                                      // and checked against 0.5, which leaves room for a read that
                                      // carries the share somewhat further.
                                      if (share > 0.2)
                                          cancel = true;  // as Cancel, from the window's thread
                                  },
                                  &cancel},
                         EveryFile());
    EXPECT_FALSE(ImportFeed(watched, {}).File);
    EXPECT_LT(most, 0.5) << "the rest is not read";
}

}  // namespace

}  // namespace Mivel
