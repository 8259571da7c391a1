#include "app/Timer.h"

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

// A timer written to far more often than its period: it ticks only if those
// writes leave its running count alone.
struct Rewrite {
    const char* Name;
    std::function<void(TTimer&, int round)> Write;
    bool Ticks;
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
    TickCount count(timer);
    int round = 0;
    QTimer writer;
    QObject::connect(&writer, &QTimer::timeout, [&] { GetParam().Write(timer, ++round); });
    writer.start(5);
    QTest::qWait(5 * Period);
    writer.stop();
    EXPECT_EQ(count.Ticks > 0, GetParam().Ticks);
}

INSTANTIATE_TEST_SUITE_P(
    SameOrChangedValues, TimerRewrite,
    ::testing::Values(
        Rewrite{"SameInterval", [](TTimer& t, int) { t.SetInterval(t.Interval()); }, true},
        Rewrite{"EnabledAgain", [](TTimer& t, int) { t.SetEnabled(true); }, true},
        Rewrite{"NewInterval", [](TTimer& t, int round) { t.SetInterval(100 + round % 2); }, false},
        Rewrite{"OffAndOn",
                [](TTimer& t, int) {
                    t.SetEnabled(false);
                    t.SetEnabled(true);
                },
                false}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace

}  // namespace Mivel
