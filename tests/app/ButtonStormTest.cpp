#include "app/Unit1.h"
#include "tests/app/TestMap.h"

#include "app/PaintBox.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

#include <gtest/gtest.h>

#include <random>

namespace Mivel {

namespace {

// Lets every posted update and paint run. The window's own timer may tick
// meanwhile; go on until a pass ends with no tick in it, so that the screen
// has caught up with the frame.
void settle(TForm1& form)
{
    std::uint32_t before = 0;
    do {
        before = form.Sim.TickCounter;
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    } while (form.Sim.TickCounter != before);
}

// What the paint box shows on screen now, read back from the window system
// rather than painted afresh, so that missed updates show up.
QImage onScreen(TForm1& form)
{
    const QPoint origin = form.PaintBox1->mapTo(&form, QPoint(0, 0));
    return QGuiApplication::primaryScreen()
        ->grabWindow(form.winId(), origin.x(), origin.y(), PaintBoxWidth, PaintBoxHeight)
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

TEST(ButtonStorm, TheScreenAlwaysShowsTheFrameWhateverIsPressed)
{
    TTestMap map;
    TForm1 form{map.Path()};
    form.show();
    settle(form);

    std::mt19937 random(20261215);  // fixed, so a failure replays
    std::uniform_int_distribution<int> pick(0, 5);
    for (int step = 0; step < 4000; ++step) {
        switch (pick(random)) {
        case 0: form.Button2->click(); break;  // Play
        case 1: form.Button3->click(); break;  // Pause
        case 2: form.Button1->click(); break;  // Sens
        case 3: form.PaintBox1->update(); break;
        default: form.Timer1Timer(); break;
        }
        settle(form);
        ASSERT_EQ(onScreen(form), form.Frame.FrameBitmap.convertToFormat(QImage::Format_RGB32))
            << "step " << step;
    }
}

TEST(ButtonStorm, QuittingWithATickAndARepaintQueuedTouchesNoReleasedBitmap)
{
    TTestMap map;
    TForm1 form{map.Path()};
    form.show();
    form.Button3->click();  // Pause: only the ticks below run
    for (int i = 0; i < 200; ++i)
        form.Timer1Timer();  // trains out, their updates posted
    QMetaObject::invokeMethod(&form, [&form] { form.Timer1Timer(); }, Qt::QueuedConnection);
    form.PaintBox1->update();

    form.BitBtn1->click();
    settle(form);

    EXPECT_TRUE(form.Frame.MapBitmap.isNull());
    EXPECT_TRUE(form.Frame.FrameBitmap.isNull());
    EXPECT_EQ(form.Sim.TickCounter, 201u) << "the queued tick ran, drawing nothing";
    EXPECT_FALSE(form.isVisible());
}

}  // namespace

}  // namespace Mivel
