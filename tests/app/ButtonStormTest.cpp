/*
 * Quits the form while a tick and a repaint are still pending, then checks that both bitmaps are
 * gone and the window is hidden.
 */
#include "app/PaintBox.h"
#include "app/Unit1.h"
#include "tests/app/ScreenReadBack.h"
#include "tests/app/TestMap.h"
#include "tests/app/WindowAccess.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace Mivel {

namespace {

TEST(ButtonStorm, QuittingWithATickAndARepaintQueuedTouchesNoReleasedBitmap)
{
    TTestMap map;
    TForm1 form{map.Path()};
    form.show();
    form.Button3->click();  // Pause: only the ticks below run
    for (int i = 0; i < 200; ++i)
        form.Timer1Timer();  // trains out, their updates posted
    // Queued, so it runs only once events are processed after the click below; it brings the count
    // from 200 to 201.
    QMetaObject::invokeMethod(&form, [&form] { form.Timer1Timer(); }, Qt::QueuedConnection);
    form.PaintBox1->update();

    form.BitBtn1->click();
    Settle(form);

    EXPECT_TRUE(CityFrame(form).MapBitmap.isNull());
    EXPECT_TRUE(CityFrame(form).FrameBitmap.isNull());
    EXPECT_EQ(CitySim(form).TickCounter, 201u) << "the queued tick ran, drawing nothing";
    EXPECT_FALSE(form.isVisible());
}

}  // namespace

}  // namespace Mivel
