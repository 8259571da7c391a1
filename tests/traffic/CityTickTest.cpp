// What the city line's tick shows on the panel after drawing, with its map
// and without.

#include "tests/display/FrameFixture.h"
#include "tests/traffic/ModelRun.h"
#include "traffic/CityTraffic.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace Mivel {

namespace {

// Expected panel texts, compared as strings, so the number of decimals and a minus sign before
// zero count too.
struct TPanelTexts {
    const char* X;
    const char* Y;
    const char* A;
    const char* B;
    const char* Launched;
    const char* Dir;
};

void ExpectTexts(const TReadouts& shown, const TPanelTexts& expected)
{
    EXPECT_EQ(shown.Edit3, expected.X);
    EXPECT_EQ(shown.Edit4, expected.Y);
    EXPECT_EQ(shown.Edit5, expected.A);
    EXPECT_EQ(shown.Edit6, expected.B);
    EXPECT_EQ(shown.Edit7, expected.Launched);
    EXPECT_EQ(shown.Edit9, expected.Dir);
}

TEST(FormReadouts, DescribeTheParkedTrainOneBeforeTheFirstLaunch)
{
    const std::unique_ptr<TModelRun> f = CityRun(PatternMap());
    // Both ticks come before the first launch on tick 90, so the texts must be the same at the
    // start and the end of the wait.
    for (const std::uint64_t tick : {1u, 89u}) {
        f->RunUntil(tick);
        ASSERT_TRUE(f->Shown.has_value());
        ExpectTexts(*f->Shown, {"82.00", "489.00", "0.00", "0.00", "0", "1"});
    }
    // The launch and the first step fall on the same tick: the count becomes 1 and y goes from 489
    // to 490.
    f->RunUntil(90);
    ExpectTexts(*f->Shown, {"82.00", "490.00", "0.00", "0.00", "1", "1"});
    // The train is now on a slanted segment, and A and B are the slope and offset of its line:
    // 1.00 * 85.50 + 437.00 = 522.50, the y shown.
    f->RunUntil(126);
    ExpectTexts(*f->Shown, {"85.50", "522.50", "1.00", "437.00", "1", "1"});
}

TEST(FormReadouts, ShowTheLineOfTrainOnesSegment)
{
    struct TSegmentCase {
        int Seg;
        const char* A;
        const char* B;
    };
    // One run serves all cases and only moves forward, so the segments must be listed in the order
    // train 1 reaches them.
    const TSegmentCase cases[] = {
        {2, "1.00", "437.00"},
        {3, "-0.00", "547.00"},
        {5, "0.00", "0.00"},
        {7, "-0.00", "420.00"},
        {11, "-0.00", "223.00"},
        {14, "-0.99", "654.28"},
    };
    const std::unique_ptr<TModelRun> f = CityRun(PatternMap());
    for (const TSegmentCase& c : cases) {
        SCOPED_TRACE(c.Seg);
        // The tick limit ends the loop if the segment is never reached; the assertion below then
        // fails instead of the test hanging.
        while (f->Model().Train(1).Segment != c.Seg && f->Model().Ticks() < 2000)
            f->Tick();
        ASSERT_EQ(f->Model().Train(1).Segment, c.Seg);
        EXPECT_EQ(f->Shown->Edit5, c.A);
        EXPECT_EQ(f->Shown->Edit6, c.B);
    }
}

TEST(FormReadouts, ShowTrainOnesDirectionFromTheNextTickAndCountLaunchedTrains)
{
    const std::unique_ptr<TModelRun> f = CityRun(PatternMap());
    f->RunUntil(50);
    f->Model().Reverse();
    // Reversing does not refresh the panel by itself: the text from tick 50 stays until the next
    // tick shows the new direction.
    EXPECT_EQ(f->Shown->Edit9, "1");
    f->RunUntil(51);
    EXPECT_EQ(f->Shown->Edit9, "-1");
    // 19 launches 90 ticks apart end on tick 19 * 90 = 1710. By tick 2000 there would be time for
    // 22, yet the count must stay at 19.
    f->RunUntil(1710);
    EXPECT_EQ(f->Shown->Edit7, "19");
    f->RunUntil(2000);
    EXPECT_EQ(f->Shown->Edit7, "19");
}

TEST(CityTick, DrawsNothingWithoutBitmapsButStillShowsTheReadouts)
{
    // One model draws for 100 ticks and then gives up its frame; the other never has one. Both
    // must go on counting launches, which fall on ticks 90 and 180, hence "2" at tick 200.
    const std::unique_ptr<TModelRun> released = CityRun(PatternMap());
    released->RunUntil(100);
    released->Model().ReleaseFrame();
    auto city = std::make_unique<TCityTraffic>(std::string(), std::function<void()>());
    // Taken before the model is moved into the run. Moving the unique_ptr leaves the object where
    // it is, so the reference stays valid.
    const TMapFrame& tables = city->MapFrame();
    TModelRun neverLoaded(std::move(city), tables);
    for (TModelRun* f : {released.get(), &neverLoaded}) {
        f->RunUntil(200);
        EXPECT_TRUE(f->Tables().MapBitmap.isNull());
        EXPECT_TRUE(f->Frame().isNull());
        EXPECT_TRUE(f->Sent.empty());
        ASSERT_TRUE(f->Shown.has_value());
        EXPECT_EQ(f->Shown->Edit7, "2");
    }
}

}  // namespace

}  // namespace Mivel
