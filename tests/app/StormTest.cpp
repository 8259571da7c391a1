#include "app/follow/FollowedTrain.h"
#include "app/PaintBox.h"
#include "app/Unit1.h"
#include "tests/app/ScreenReadBack.h"
#include "tests/app/TestMap.h"
#include "tests/app/WindowAccess.h"
#include "tests/app/WindowLineFiles.h"
#include "traffic/Traffic.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace Mivel {

namespace {

// What runs when the storm starts: the city line, or a line file.
struct TStormStart {
    const char* Name;
    const char* File;  // empty for the city line
};

void PrintTo(const TStormStart& start, std::ostream* os)
{
    *os << start.Name;
}

class Storm : public testing::TestWithParam<TStormStart> {
protected:
    Storm()
    {
        RefuseQuietly(Form);
        if (*GetParam().File)
            OpenDirectly(Form, Files.Path(QString::fromLatin1(GetParam().File)));
        Form.show();
        Form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Form));
    }

    // A click on some running train, or on the empty corner.
    void ClickSomewhere(std::mt19937& random)
    {
        const std::vector<int> running = Form.Traffic().Trains()->RunningTrains();
        std::uniform_int_distribution<std::size_t> pick(0, running.size());
        const std::size_t which = pick(random);
        QTest::mouseClick(Form.PaintBox1, Qt::LeftButton, {},
                          which < running.size() ? DotOnScreen(Form, running[which]) : QPoint(2, 2));
    }

    TTestMap Map;
    TForm1 Form{Map.Path()};
    TWindowLineFiles Files;
};

// Whatever is pressed, whatever is opened in place of what runs, the screen
// equals the frame outside the ring's box, and the frame with the ring drawn
// on inside; the card and the notice over the map are left out.
TEST_P(Storm, TheScreenShowsTheFrameAndTheRingWhateverIsPressedOrOpened)
{
    Settle(Form);
    std::mt19937 random(20261216);  // fixed, so a failure replays
    std::uniform_int_distribution<int> pick(0, 99);
    for (const QSize size : {Form.size(), QSize(1209, 900)}) {
        SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
        Form.resize(size);
        Settle(Form);
        for (int step = 0; step < 400; ++step) {
            switch (pick(random)) {
            case 0: case 1: Form.Button2->click(); break;  // Play
            case 2: case 3: Form.Button3->click(); break;  // Pause
            case 4: case 5: Form.Button1->click(); break;  // Sens
            case 6: case 7: Form.PaintBox1->update(); break;
            case 8: case 9: case 10: case 11: ClickSomewhere(random); break;
            case 12: case 13: PressKey(Form, Qt::Key_BracketRight); break;
            // From none followed, the last train out.
            case 14: case 15: PressKey(Form, Qt::Key_BracketLeft); break;
            case 16: PressKey(Form, Qt::Key_Escape); break;
            // Another model, with more trains or fewer than this one, while
            // a train may be followed.
            case 17: OpenWithCtrlO(Form, Files.Path("many.mivel.json")); break;
            case 18: DropOn(Form, Files.Path("eight.mivel.json")); break;
            case 19: BackToTheCityLine(Form); break;
            case 20: OpenDirectly(Form, Files.Path("bad.mivel.json")); break;
            // Trains leave.
            case 21: case 22: case 23: case 24: case 25: case 26: case 27: case 28:
                for (int tick = 0; tick < 50; ++tick)
                    Form.Timer1Timer();
                break;
            default: Form.Timer1Timer(); break;
            }
            Settle(Form);
            QImage screen = OnScreen(Form);
            QImage expected = FrameWithRing(Form);
            CoverWidgetsOverTheMap(Form, screen, expected);
            ASSERT_EQ(screen, expected) << "step " << step << ", train " << FollowOf(Form).Selection.Selected();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Models, Storm,
                         testing::Values(TStormStart{"CityLine", ""}, TStormStart{"LineFile", "two.mivel.json"}),
                         [](const testing::TestParamInfo<TStormStart>& info) { return std::string(info.param.Name); });

}  // namespace

}  // namespace Mivel
