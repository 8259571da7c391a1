/*
 * Shows the window over a generated map, pauses it and ticks it by hand, then compares the tooltip
 * at chosen map points with full expected texts. The points are taken from the city frame's own
 * rectangles, so the test follows the drawing, while the trains' state comes from the simulation.
 * The overlap case has to search for a point before it can ask for its tooltip.
 */
#include "app/Unit1.h"
#include "display/HitTest.h"
#include "tests/app/MapToolTip.h"
#include "tests/app/TestMap.h"
#include "traffic/CityTrainDescription.h"

#include "app/PaintBox.h"
#include "tests/app/WindowAccess.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace Mivel {

namespace {

class TrainToolTips : public ::testing::Test {
protected:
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
        // j starts above i, so a pair is looked at once and a train is not compared with itself;
        // dots and labels are crossed in all four combinations.
        for (int i = 1; i <= TrainTableSize; ++i)
            for (int j = i + 1; j <= TrainTableSize; ++j)
                for (const TRect& a : {frame.DotRect[i], frame.LabelRect[i]})
                    for (const TRect& b : {frame.DotRect[j], frame.LabelRect[j]}) {
                        const TRect both = IntersectRect(a, b);
                        if (CitySim(Form).Rames[i].Active && CitySim(Form).Rames[j].Active && !both.IsEmpty())
                            return QPoint(both.Left, both.Top);
                    }
        return std::nullopt;
    }

    // Declared before Form, whose initialiser needs the saved map's path.
    TTestMap Map;
    TForm1 Form{Map.Path()};
};

TEST_F(TrainToolTips, NameTheTrainsUnderThePointerAndNothingElsewhere)
{
    TickCityTo(Form, 500);
    const TRect dot = CityFrame(Form).DotRect[1];
    const TRect label = CityFrame(Form).LabelRect[1];
    const QString one = QStringLiteral("Rame1 \u00B7 segment 9 \u00B7 outbound \u00B7 x 285.00, y 316.00");
    EXPECT_EQ(ToolTipAt({dot.Left + 2, dot.Top + 2}), one);
    EXPECT_EQ(ToolTipAt({label.Left + 30, label.Top + 7}), one);
    EXPECT_EQ(ToolTipAt({5, 5}), QString());

    // Trains bunch up at the start terminus and their labels overlap.
    std::optional<QPoint> shared;
    // The search stops at the first overlap, which fixes the positions expected below; the bound
    // of 4000 ticks ends it if none occurs.
    for (int tick = 0; tick < 4000 && !shared; ++tick) {
        Form.Timer1Timer();
        shared = SharedPoint();
    }
    ASSERT_TRUE(shared.has_value());
    EXPECT_EQ(ToolTipAt(*shared), "Rame1 \u00B7 segment 14 \u00B7 inbound \u00B7 x 591.09, y 67.67\n"
                                  "Rame2 \u00B7 segment 14 \u00B7 outbound \u00B7 x 586.83, y 71.90");
}

}  // namespace

}  // namespace Mivel
