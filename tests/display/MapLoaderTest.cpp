/*
 * Runs LoadMapBitmap over two tables of map files, one test per row. A row of BadMaps must give a
 * null image and the exact message for its path. A row of UnusualMaps must load without error as
 * 32-bit RGB, then serve as the ground of a frame with a train drawn on it.
 */
#include "display/MapLoader.h"

#include "tests/display/FrameFixture.h"
#include "tests/support/MapFiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace Mivel {

namespace {

class BadMapFile : public testing::TestWithParam<TBadMap> {};

TEST_P(BadMapFile, IsRefusedWithAClearMessage)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = GetParam().Make(dir.path());
    // An empty path means the row's file cannot be made on this system, so the test is skipped and
    // not counted as passed.
    if (path.empty())
        GTEST_SKIP() << "cannot be set up here";
    const TMapLoad load = LoadMapBitmap(path);
    EXPECT_TRUE(load.Image.isNull());
    EXPECT_EQ(load.Error, ExpectedMessage(GetParam(), path));
}

INSTANTIATE_TEST_SUITE_P(LoadMapBitmap, BadMapFile, testing::ValuesIn(BadMaps()),
                         [](const testing::TestParamInfo<TBadMap>& info) { return std::string(info.param.Name); });

class UnusualMapFile : public testing::TestWithParam<TUnusualMap> {};

TEST_P(UnusualMapFile, LoadsAndCarriesTrains)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const TMapLoad load = LoadMapBitmap(WriteMap(GetParam(), dir.path()));
    ASSERT_EQ(load.Error, "");
    EXPECT_EQ(load.Image.format(), QImage::Format_RGB32);
    EXPECT_EQ(load.Image, ExpectedImage(GetParam()));

    FrameFixture f(load.Image);
    f.runUntil(300);
    f.place(3, 690, 575, 1);
    f.draw();
    EXPECT_EQ(f.frame.FrameBitmap.size(), load.Image.size());
    EXPECT_FALSE(f.sent.empty());
    // A rectangle equals its intersection with PaintBoxArea only when it lies wholly inside it.
    for (const TRect& area : f.sent)
        EXPECT_EQ(IntersectRect(area, PaintBoxArea), area);
}

INSTANTIATE_TEST_SUITE_P(LoadMapBitmap, UnusualMapFile, testing::ValuesIn(UnusualMaps()),
                         [](const testing::TestParamInfo<TUnusualMap>& info) { return std::string(info.param.Name); });

}  // namespace

}  // namespace Mivel
