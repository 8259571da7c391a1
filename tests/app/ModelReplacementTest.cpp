#include "app/follow/FollowedTrain.h"
#include "app/PaintBox.h"
#include "app/Unit1.h"
#include "tests/app/MapToolTip.h"
#include "tests/app/ScreenReadBack.h"
#include "tests/app/TestMap.h"
#include "tests/app/WindowAccess.h"
#include "tests/app/WindowLineFiles.h"
#include "traffic/Traffic.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>

namespace Mivel {

namespace {

enum class TWay { CtrlO, Drop, CtrlShiftO, BadFile };

// Another model in place of the one that runs, while one of its trains is
// followed or named in a tooltip.
struct TReplacement {
    const char* Name;
    TWay Way;
    const char* From;  // what runs first: a line file, or the city line when empty
    const char* To;    // what replaces it, for a way that opens a file
    int Train;         // the train followed or pointed at
};

const TReplacement Replacements[] = {
    // A dozen trains out on the city line, Rame12 followed, then a loop of 8.
    {"CtrlOToFewerTrains", TWay::CtrlO, "", "eight.mivel.json", 12},
    {"CtrlOToMoreTrains", TWay::CtrlO, "eight.mivel.json", "many.mivel.json", 5},
    {"DropToFewerTrains", TWay::Drop, "many.mivel.json", "eight.mivel.json", 25},
    {"DropToMoreTrains", TWay::Drop, "", "many.mivel.json", 12},
    // Train 25 of a file of 30, then the city line of 19.
    {"CtrlShiftOToFewerTrains", TWay::CtrlShiftO, "many.mivel.json", "", 25},
    {"CtrlShiftOToMoreTrains", TWay::CtrlShiftO, "eight.mivel.json", "", 5},
    // A refused file replaces nothing: the train stays where it was.
    {"BadFileReplacesNothing", TWay::BadFile, "", "bad.mivel.json", 12},
};

enum class THolding { Followed, ToolTip };

using TCase = std::tuple<TReplacement, THolding>;

void PrintTo(const TCase& c, std::ostream* os)
{
    *os << std::get<0>(c).Name << (std::get<1>(c) == THolding::Followed ? ", followed" : ", in a tooltip");
}

class ModelReplacement : public testing::TestWithParam<TCase> {
protected:
    ModelReplacement()
    {
        RefuseQuietly(Form);
        Form.show();
        Form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Form));
    }

    // Runs until train `number` is out.
    void RunUntilOut(int number)
    {
        for (int tick = 0; tick < 5000; ++tick) {
            const std::vector<int> running = Form.Traffic().Trains()->RunningTrains();
            if (std::find(running.begin(), running.end(), number) != running.end())
                return;
            Form.Timer1Timer();
        }
        FAIL() << "train " << number << " never left";
    }

    void Replace(const TReplacement& replacement)
    {
        const QString file = Files.Path(QString::fromLatin1(replacement.To));
        switch (replacement.Way) {
        case TWay::CtrlO: OpenWithCtrlO(Form, file); break;
        case TWay::Drop: DropOn(Form, file); break;
        case TWay::CtrlShiftO: BackToTheCityLine(Form); break;
        case TWay::BadFile: OpenDirectly(Form, file); break;
        }
    }

    TTestMap Map;
    TForm1 Form{Map.Path()};
    TWindowLineFiles Files;
};

TEST_P(ModelReplacement, DropsTheTrainsNumberBeforeTheNewModelCanBeAskedForIt)
{
    const auto& [replacement, holding] = GetParam();
    if (*replacement.From)
        OpenDirectly(Form, Files.Path(QString::fromLatin1(replacement.From)));
    Form.Button3->click();
    RunUntilOut(replacement.Train);
    const QString name = Form.Traffic().Trains()->Train(replacement.Train).Name;
    if (holding == THolding::Followed) {
        while (FollowOf(Form).Selection.Selected() != replacement.Train)
            PressKey(Form, Qt::Key_BracketRight);
    } else {
        ASSERT_TRUE(MapToolTipAt(Form, DotOnScreen(Form, replacement.Train)).contains(name));
    }
    const bool replaces = replacement.Way != TWay::BadFile;

    Replace(replacement);
    Settle(Form);

    if (holding == THolding::Followed) {
        EXPECT_EQ(FollowOf(Form).Selection.Selected(), replaces ? 0 : replacement.Train);
        EXPECT_EQ(FollowOf(Form).Card->isVisible(), !replaces);
    } else if (replaces) {
        // Hidden at once, it fades within a third of a second; left alone, it
        // would stay for ten.
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 1000));
    }
    // What runs now goes on, and the screen shows it.
    for (int tick = 0; tick < 100; ++tick)
        Form.Timer1Timer();
    Settle(Form);
    QImage screen = OnScreen(Form);
    QImage expected = FrameWithRing(Form);
    CoverWidgetsOverTheMap(Form, screen, expected);
    EXPECT_EQ(screen, expected);
}

INSTANTIATE_TEST_SUITE_P(EveryWay, ModelReplacement,
                         testing::Combine(testing::ValuesIn(Replacements),
                                          testing::Values(THolding::Followed, THolding::ToolTip)),
                         [](const testing::TestParamInfo<TCase>& info) {
                             return std::string(std::get<0>(info.param).Name)
                                 + (std::get<1>(info.param) == THolding::Followed ? "WhileFollowed" : "WhileToolTipShows");
                         });

// Asked about a train it does not have, a model answers nothing rather than
// read past the end of its trains.
TEST(ModelReplacement, AModelAsksAboutATrainItLacksAnswersNothing)
{
    TTestMap map;
    TForm1 form{map.Path()};
    TWindowLineFiles files;
    for (const char* file : {"", "eight.mivel.json", "many.mivel.json"}) {
        SCOPED_TRACE(file);
        if (*file)
            OpenDirectly(form, files.Path(QString::fromLatin1(file)));
        const TTrafficModel& model = *form.Traffic().Trains();
        for (const int number : {-1, 0, model.TrainCount() + 1, 1000}) {
            EXPECT_EQ(model.Train(number).Name, QString());
            EXPECT_EQ(model.Summary(number), QString());
            EXPECT_TRUE(model.Card(number, 1).isEmpty());
            EXPECT_FALSE(model.Along(number).has_value());
        }
        EXPECT_EQ(model.Train(model.TrainCount()).Name.isEmpty(), false);
    }
}

}  // namespace

}  // namespace Mivel
