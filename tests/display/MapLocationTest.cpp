/*
 * Checks the order in which FindMapFile looks for a map, over real folders. The fixture makes them
 * and moves the process into the working one, as the current folder is part of the search.
 */
#include "display/MapLocation.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace Mivel {

namespace {

namespace fs = std::filesystem;

// An installation under a temporary prefix, and a working folder apart
// from it, each of which may hold a map.
class MapSearch : public testing::Test {
protected:
    MapSearch()
    {
        const fs::path root = Root.path().toStdString();
        Work = root / "work";
        Bin = root / "prefix" / "bin";
        // Folded as text, so that the folder's ".." steps do not spoil the comparison of path
        // strings.
        Data = (Bin / MIVEL_DATA_DIR_FROM_BINDIR).lexically_normal();
        for (const fs::path& dir : {Work, Bin, Data})
            fs::create_directories(dir);
        fs::current_path(Work);
    }
    // Runs before Root is destroyed, so the process has left the folder by the time it is deleted.
    ~MapSearch() override { fs::current_path(Previous); }

    static void PutMap(const fs::path& dir) { std::ofstream(dir / MapFileName) << "BM"; }

    QTemporaryDir Root;
    fs::path Previous = fs::current_path();
    fs::path Work, Bin, Data;
};

TEST_F(MapSearch, PrefersTheCurrentFolderThenTheProgramsThenTheDataFolderBesideIt)
{
    // Maps are added from the least preferred folder up, so each must win over those already
    // there.
    PutMap(Data);
    EXPECT_EQ(FindMapFile(Bin.string()), (Data / MapFileName).string());
    PutMap(Bin);
    EXPECT_EQ(FindMapFile(Bin.string()), (Bin / MapFileName).string());
    PutMap(Work);
    EXPECT_EQ(FindMapFile(Bin.string()), MapFileName);
}

TEST_F(MapSearch, FallsBackOnTheConfiguredDataFolderThenOnThePlainName)
{
    const fs::path configured = fs::path(MIVEL_DATA_DIR) / MapFileName;
    EXPECT_EQ(MapFileCandidates(Bin.string()).back(), configured.string());
    EXPECT_EQ(FindMapFile(Bin.string()), fs::exists(configured) ? configured.string() : MapFileName);
}

}  // namespace

}  // namespace Mivel
