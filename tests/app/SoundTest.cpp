/*
 * Tests which beeps are heard, with a recorder in the place of the real player. Beep asks the
 * player to start a bell; from a Start that returns true until OnFinished the bell is sounding and
 * further beeps are dropped, while a Start that returns false passes the beep to the fallback.
 * Muting stops both ways. The window is then run at several speeds and its bells counted against a
 * bare simulation, and the mute switch is followed from the command line and the M key to the
 * title.
 */
#include "app/CommandLine.h"
#include "app/sound/SystemSound.h"
#include "app/Unit1.h"
#include "app/WindowTitle.h"
#include "tests/app/TestMap.h"
#include "tests/app/WindowAccess.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace Mivel {

namespace {

// Stands for the sound server: counts the bells started and ends them when
// told, or at once.
class TRecorder final : public TBellPlayer {
public:
    bool Start() override
    {
        if (!Playable)
            return false;
        ++Started;
        // The end is then reported from inside Start, before it has returned true, so the sound
        // must not take the bell as still sounding afterwards.
        if (EndsAtOnce)
            OnFinished();
        return true;
    }

    void End() { OnFinished(); }

    int Started = 0;
    bool Playable = true;
    bool EndsAtOnce = false;
};

// A sound with a recorder as its player and a counted fallback.
struct TRecordedSound {
    TRecordedSound()
    {
        auto player = std::make_unique<TRecorder>();
        // Taken before the move: the sound owns the recorder from then on, and this pointer holds
        // only until another player is set.
        Player = player.get();
        Sound.SetPlayer(std::move(player));
    }

    int FallenBack = 0;
    TSystemSound Sound{[this] { ++FallenBack; }};
    TRecorder* Player = nullptr;
};

// The first of three beeps starts a bell and the other two are lost, not queued: after the end it
// takes a fourth beep to reach two.
TEST(SystemSound, PlaysOneBellAtATimeAndDropsTheBeepsThatComeWhileItSounds)
{
    TRecordedSound recorded;
    recorded.Sound.Beep();
    recorded.Sound.Beep();
    recorded.Sound.Beep();
    EXPECT_EQ(recorded.Player->Started, 1);
    recorded.Player->End();
    recorded.Sound.Beep();
    EXPECT_EQ(recorded.Player->Started, 2);
    EXPECT_EQ(recorded.FallenBack, 0);
}

TEST(SystemSound, FallsBackToThePlainBeepWhenNoBellCanBePlayed)
{
    TRecordedSound recorded;
    recorded.Player->Playable = false;
    recorded.Sound.Beep();
    recorded.Sound.Beep();
    EXPECT_EQ(recorded.FallenBack, 2) << "a bell that never started does not hold back the next beep";

    // Once the player works again the next beep goes to it, so an earlier failure is not
    // remembered.
    recorded.Player->Playable = true;
    recorded.Sound.Beep();
    EXPECT_EQ(recorded.Player->Started, 1);
    EXPECT_EQ(recorded.FallenBack, 2);

    int plain = 0;
    // No player was ever set here, which must count the same as one that cannot play.
    TSystemSound withoutPlayer([&] { ++plain; });
    withoutPlayer.Beep();
    EXPECT_EQ(plain, 1);
}

TEST(SystemSound, MutedMakesNoSoundOfEitherKindAndSaysWhenItChanges)
{
    TRecordedSound recorded;
    int changes = 0;
    recorded.Sound.OnMutedChanged = [&] { ++changes; };
    recorded.Sound.SetMuted(true);
    // Setting the value it already has is no change and is not reported.
    recorded.Sound.SetMuted(true);
    EXPECT_EQ(changes, 1);
    recorded.Sound.Beep();
    // The first beep would have gone to the player; with the player failing, this one would have
    // gone to the fallback. Neither may sound.
    recorded.Player->Playable = false;
    recorded.Sound.Beep();
    EXPECT_EQ(recorded.Player->Started, 0);
    EXPECT_EQ(recorded.FallenBack, 0);

    recorded.Sound.SetMuted(false);
    EXPECT_EQ(changes, 2);
    // The player still cannot play, so the beep heard again is the fallback's.
    recorded.Sound.Beep();
    EXPECT_EQ(recorded.FallenBack, 1);
}

// The first bell is never ended, and its player goes away without reporting. If the sound still
// waited for it, every later beep would be dropped.
TEST(SystemSound, ReplacingThePlayerForgetsTheBellOfTheOldOne)
{
    TRecordedSound recorded;
    recorded.Sound.Beep();
    auto next = std::make_unique<TRecorder>();
    TRecorder* const nextPlayer = next.get();
    recorded.Sound.SetPlayer(std::move(next));
    recorded.Sound.Beep();
    EXPECT_EQ(nextPlayer->Started, 1);
}

// The window's beeps, heard through a recorder, against the ticks at which
// the simulation itself beeps.
TEST(SoundInTheWindow, EveryBeepAtRealTimeAndOneForEachEventThatBeepsWhenFaster)
{
    // 3840 ticks are 3840 events at speed 1, 480 at 8 and 60 at 64, with no remainder.
    constexpr int Ticks = 64 * 60;  // whole events at every speed below
    std::set<std::uint32_t> beepTicks;
    {
        TSimulation reference;
        reference.NRame = 1;
        BuildLine(reference.Line);
        InitRames(reference);
        // A set, so several beeps in one tick count once, as they do for a single bell.
        reference.Beep = [&] { beepTicks.insert(reference.TickCounter); };
        for (int tick = 0; tick < Ticks; ++tick)
            AdvanceTick(reference);
    }
    // Without enough beeps the comparison below could pass while proving little.
    ASSERT_GT(beepTicks.size(), 20U);

    TTestMap map;
    for (const int speed : {1, 8, 64}) {
        SCOPED_TRACE(speed);
        TForm1 form(map.Path());
        form.Button3->click();  // the test drives the ticks
        auto player = std::make_unique<TRecorder>();
        TRecorder* const recorder = player.get();
        // The events follow one another with no time for a bell to end; otherwise only the first
        // would start.
        recorder->EndsAtOnce = true;
        form.SetSoundPlayer(std::move(player));
        ASSERT_TRUE(SpeedOf(form).Set(speed));

        std::set<std::uint32_t> beepingEvents;
        // Ticks count from 1 and events from 0: at speed 8 ticks 1 to 8 fall in event 0 and tick 9
        // in event 1. Beeps that share an event give one bell.
        for (const std::uint32_t tick : beepTicks)
            beepingEvents.insert((tick - 1) / speed);
        for (int event = 0; event < Ticks / speed; ++event)
            form.Timer1Timer();
        EXPECT_EQ(recorder->Started, static_cast<int>(beepingEvents.size()));
    }
}

TEST(Mute, ComesFromTheCommandLineTheMKeyAndShowsInTheTitle)
{
    EXPECT_FALSE(ParseCommandLine({"mivel"}).Options.Mute);
    const TCommandLine parsed = ParseCommandLine({"mivel", "--mute", "--speed", "8"});
    // No exit code means that the program goes on to run.
    EXPECT_FALSE(parsed.ExitCode.has_value());
    EXPECT_TRUE(parsed.Options.Mute);
    EXPECT_TRUE(ParseCommandLine({"mivel", "--help"}).Output.contains("--mute"));

    // The arguments are speed, paused and muted; a speed of 1 is left out of the title.
    EXPECT_EQ(MainWindowTitle(1, false, true), "Mivel — muted");
    EXPECT_EQ(MainWindowTitle(8, true, true), "Mivel — ×8, paused, muted");
    EXPECT_EQ(MainWindowTitle(8, true, false), "Mivel — ×8, paused");

    TTestMap map;
    TForm1 form(map.Path());
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // Sent to whatever has the focus, as a real key press would be, so the key must work from
    // there and not only on the form.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_M);
    EXPECT_TRUE(form.Muted());
    EXPECT_EQ(form.windowTitle(), "Mivel — muted");
    form.Button3->click();
    // Pausing keeps the mute and, below, unmuting keeps the pause: the two are independent.
    EXPECT_EQ(form.windowTitle(), "Mivel — paused, muted");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_M);
    EXPECT_FALSE(form.Muted());
    EXPECT_EQ(form.windowTitle(), "Mivel — paused");
}

}  // namespace

}  // namespace Mivel
