#include "app/Timer.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace Mivel {

namespace {

struct TickCount {
    explicit TickCount(TTimer& timer)
    {
        timer.OnTimer = [this] { ++Ticks; };
    }
    int Ticks = 0;
};

TEST(Timer, RunsFromCreation)
{
    TTimer timer(5);
    TickCount count(timer);
    EXPECT_TRUE(timer.Enabled());
    EXPECT_TRUE(QTest::qWaitFor([&] { return count.Ticks >= 3; }, 2000));
}

TEST(Timer, StaysSilentWhileDisabledWhateverItsInterval)
{
    TTimer timer(5);
    TickCount count(timer);
    timer.SetEnabled(false);
    timer.SetInterval(2);
    QTest::qWait(50);
    EXPECT_FALSE(timer.Enabled());
    EXPECT_EQ(count.Ticks, 0);
}

TEST(Timer, HeldStaysEnabledAndSilentThenRunsOnWhenLetGo)
{
    TTimer timer(5);
    TickCount count(timer);
    int switched = 0;
    timer.OnSwitched = [&] { ++switched; };
    timer.SetHeld(true);
    timer.SetInterval(2);
    timer.SetEnabled(true);
    QTest::qWait(50);
    EXPECT_TRUE(timer.Enabled()) << "held is not paused";
    EXPECT_EQ(count.Ticks, 0);
    EXPECT_EQ(switched, 0);

    // Paused while held, it stays paused when let go.
    timer.SetEnabled(false);
    timer.SetHeld(false);
    QTest::qWait(50);
    EXPECT_EQ(count.Ticks, 0);
    timer.SetEnabled(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return count.Ticks >= 3; }, 2000));
}

// A timer written to far more often than its period: a write of the same
// values leaves its running count alone, so it ticks; a change starts the
// count again, so no tick comes sooner than a period after it. A busy
// machine may space the writes out and let the timer tick: only a tick
// too soon after a changing write is a fault.
struct Rewrite {
    const char* Name;
    std::function<void(TTimer&, int round)> Write;
    bool Restarts;
};

void PrintTo(const Rewrite& param, std::ostream* out)
{
    *out << param.Name;
}

class TimerRewrite : public ::testing::TestWithParam<Rewrite> {};

TEST_P(TimerRewrite, RestartsOnlyOnAChange)
{
    constexpr int Period = 100;
    TTimer timer(Period);
    int ticks = 0;
    int ticksTooSoon = 0;
    QElapsedTimer sinceWrite;
    timer.OnTimer = [&] {
        ++ticks;
        if (sinceWrite.elapsed() < Period - 1)
            ++ticksTooSoon;
    };
    int round = 0;
    QTimer writer;
    QObject::connect(&writer, &QTimer::timeout, [&] {
        GetParam().Write(timer, ++round);
        sinceWrite.start();
    });
    writer.start(5);
    if (GetParam().Restarts) {
        QTest::qWait(5 * Period);
        EXPECT_EQ(ticksTooSoon, 0);
    } else {
        EXPECT_TRUE(QTest::qWaitFor([&] { return ticks > 0; }, 10 * Period));
    }
    writer.stop();
}

INSTANTIATE_TEST_SUITE_P(
    SameOrChangedValues, TimerRewrite,
    ::testing::Values(
        Rewrite{"SameInterval", [](TTimer& t, int) { t.SetInterval(t.Interval()); }, false},
        Rewrite{"EnabledAgain", [](TTimer& t, int) { t.SetEnabled(true); }, false},
        Rewrite{"NewInterval", [](TTimer& t, int round) { t.SetInterval(100 + round % 2); }, true},
        Rewrite{"OffAndOn",
                [](TTimer& t, int) {
                    t.SetEnabled(false);
                    t.SetEnabled(true);
                },
                true}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace

}  // namespace Mivel
