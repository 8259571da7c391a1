/*
 * Checks the text shown when the pointer rests on the map, first over the city line's trains, then
 * over the stations of a line file. The window is paused and ticked by hand, so the trains stand
 * at known places and the texts can be compared to the last digit. Where the program works out
 * rectangles or written names itself, the tests read those to choose a point or to check that the
 * case they want really occurs.
 */
#include "app/Unit1.h"
#include "display/HitTest.h"
#include "display/LineMapLayout.h"
#include "linefile/LineFileReader.h"
#include "tests/support/LineFileFixtures.h"
#include "tests/app/MapToolTip.h"
#include "tests/app/TestMap.h"
#include "traffic/CityTrainDescription.h"

#include "app/PaintBox.h"
#include "tests/app/WindowAccess.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace Mivel {

namespace {

class TrainToolTips : public ::testing::Test {
protected:
    // Exposure is enough here, as these tests press no keys and need no active window.
    TrainToolTips()
    {
        Form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&Form));
        Form.Button3->click();  // the test drives the ticks
    }

    QString ToolTipAt(QPoint at) { return MapToolTipAt(Form, at); }

    // A map point that two or more trains' dots or labels cover, if any.
    std::optional<QPoint> SharedPoint() const
    {
        const TMapFrame& frame = CityFrame(Form);
        // Trains are numbered from 1. Starting j after i takes each pair once and never sets a
        // train's dot against its own label.
        for (int i = 1; i <= TrainTableSize; ++i)
            for (int j = i + 1; j <= TrainTableSize; ++j)
                for (const TRect& a : {frame.DotRect[i], frame.LabelRect[i]})
                    for (const TRect& b : {frame.DotRect[j], frame.LabelRect[j]}) {
                        // The tables have entries for trains that aren't running too, so an
                        // overlap counts only when both are active. The top left of the overlap
                        // lies within both rectangles.
                        const TRect both = IntersectRect(a, b);
                        if (CitySim(Form).Rames[i].Active && CitySim(Form).Rames[j].Active && !both.IsEmpty())
                            return QPoint(both.Left, both.Top);
                    }
        return std::nullopt;
    }

    TTestMap Map;
    TForm1 Form{Map.Path()};
};

TEST_F(TrainToolTips, NameTheTrainsUnderThePointerAndNothingElsewhere)
{
    // A fixed tick makes the segment and the coordinates in the text exact.
    TickCityTo(Form, 500);
    const TRect dot = CityFrame(Form).DotRect[1];
    const TRect label = CityFrame(Form).LabelRect[1];
    const QString one = QStringLiteral("Rame1 \u00B7 segment 9 \u00B7 outbound \u00B7 x 285.00, y 316.00");
    EXPECT_EQ(ToolTipAt({dot.Left + 2, dot.Top + 2}), one);
    EXPECT_EQ(ToolTipAt({label.Left + 30, label.Top + 7}), one);
    EXPECT_EQ(ToolTipAt({5, 5}), QString());

    // Trains bunch up at the start terminus and their labels overlap.
    std::optional<QPoint> shared;
    // Stops at the first tick with an overlap, or gives up after 4000, which the ASSERT below
    // reports before the point is used.
    for (int tick = 0; tick < 4000 && !shared; ++tick) {
        Form.Timer1Timer();
        shared = SharedPoint();
    }
    ASSERT_TRUE(shared.has_value());
    // Both trains are named, one to a line, with the lower number first.
    EXPECT_EQ(ToolTipAt(*shared), "Rame1 \u00B7 segment 14 \u00B7 inbound \u00B7 x 591.09, y 67.67\n"
                                  "Rame2 \u00B7 segment 14 \u00B7 outbound \u00B7 x 586.83, y 71.90");
}

// A line of stations too close for all their names, crossed at "Centre".
const char* const CrowdedLines = R"(
    {"name": "Ouest-Est", "code": "A", "vertices": [[10, 40], [20, 40], [30, 40], [40, 40], [50, 40], [60, 40],
                                                    [70, 40], [80, 40], [90, 40]],
     "stations": [{"vertex": 0, "name": "Porte Ouest"}, {"vertex": 1, "name": "Rue des Tanneurs"},
                  {"vertex": 2, "name": "Place du Marché"}, {"vertex": 3, "name": "Hôtel de Ville"},
                  {"vertex": 4, "name": "Centre"}, {"vertex": 5, "name": "Quai des Bateliers"},
                  {"vertex": 6, "name": "Rue Longue"}, {"vertex": 7, "name": "Parc des Sports"},
                  {"vertex": 8, "name": "Porte Est"}]},
    {"name": "Nord-Sud", "code": "B", "vertices": [[50, 10], [50, 40], [50, 70]],
     "stations": [{"vertex": 0, "name": "Nord"}, {"vertex": 1, "name": "Centre"}, {"vertex": 2, "name": "Sud"}]})";

TEST_F(TrainToolTips, NameTheStationUnderThePointerWhetherTheMapWroteItOrNot)
{
    QTemporaryDir dir;
    const TLineFileLoad load =
        ReadLineFile(WriteTestFile(dir.path(), "crowded.mivel.json", QByteArray::fromStdString(FileOfLines(CrowdedLines))));
    ASSERT_TRUE(load.File);
    RunLineFile(Form, load);
    Form.Button3->click();  // no train leaves: only the stations are under the pointer
    // At a scale of 1 the vertices' map coordinates can serve as pointer positions unchanged.
    ASSERT_EQ(Form.View().WindowScale, 1);
    QStringList written;
    // Lays the map out again to learn which names found room, since the window isn't asked.
    for (const TLineMapLayout::TName& name : LayOutLineMap(*load.File, QSize(100, 80)).Names)
        written.append(name.Text);

    int leftOut = 0;
    const TFileLine& line = load.File->Lines.front();
    for (const TStation& station : line.Stations) {
        const QString name = QString::fromStdString(station.Name);
        SCOPED_TRACE(name.toStdString());
        const TMapPoint at = line.Vertices[static_cast<std::size_t>(station.Vertex)];
        // "Centre" lies at (50, 40) on both lines, so its text lists their codes; the other
        // stations give their bare name.
        const QString expected = name == "Centre" ? QString::fromUtf8("Centre · lines A, B") : name;
        EXPECT_EQ(ToolTipAt(QPoint(static_cast<int>(at.X), static_cast<int>(at.Y))).toStdString(), expected.toStdString());
        // A little beside its mark, as a pointer rests.
        EXPECT_EQ(ToolTipAt(QPoint(static_cast<int>(at.X) + 2, static_cast<int>(at.Y) + 5)).toStdString(),
                  expected.toStdString());
        leftOut += !written.contains(name);
    }
    EXPECT_GT(leftOut, 0) << "the map wrote every name: the test shows nothing";
    // On line B between Nord at y 10 and Centre at y 40, too far from either: the line itself has
    // no text.
    EXPECT_EQ(ToolTipAt({50, 22}).toStdString(), "");
    // The loop went through the first line only; this station belongs to the second.
    EXPECT_EQ(ToolTipAt({50, 70}).toStdString(), "Sud");
}

}  // namespace

}  // namespace Mivel
