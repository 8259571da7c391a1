#include "app/Unit1.h"
#include "tests/app/ScreenReadBack.h"
#include "tests/app/TestMap.h"

#include "app/PaintBox.h"
#include "tests/app/WindowAccess.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace Mivel {

namespace {

// What the map's scale is for a window of `size`: the room the map had at
// the design size, grown by what the window grew, filled keeping proportions.
double ScaleFor(QSize size)
{
    if (size.width() < 862 || size.height() < 607)
        return 1;
    return std::min((694.0 + size.width() - 862) / 694, (579.0 + size.height() - 607) / 579);
}

class FillLayout : public ::testing::Test {
protected:
    FillLayout()
    {
        Form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&Form));
    }

    void ResizeTo(QSize size)
    {
        Form.resize(size);
        QCoreApplication::processEvents();
    }

    TTestMap Map;
    TForm1 Form{Map.Path()};
};

TEST_F(FillLayout, ALargerWindowGrowsTheMapAndCentresThePanelColumn)
{
    const double ratio = Form.devicePixelRatioF();
    const struct {
        QSize Window;
        double Scale;
    } cases[] = {{{862, 607}, 1},     {{1209, 900}, 1.5},  {{1000, 607}, 1},
                 {{1300, 700}, ScaleFor({1300, 700})}, {{1813, 1400}, ScaleFor({1813, 1400})}, {{862, 607}, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Window.width() << " x " << c.Window.height());
        ResizeTo(c.Window);
        ASSERT_EQ(Form.size(), c.Window);
        EXPECT_EQ(Form.View().WindowScale, c.Scale);
        EXPECT_EQ(Form.View().FrameScale(), Form.View().WindowScale * ratio);
        const QRect map = Form.PaintBox1->geometry();
        EXPECT_EQ(map.size(), QSize(std::ceil(694 * c.Scale), std::ceil(579 * c.Scale)));
        EXPECT_EQ(CityFrame(Form).FrameBitmap.size(),
                  QSize(std::ceil(694 * Form.View().FrameScale()), std::ceil(579 * Form.View().FrameScale())));

        // The column keeps its controls' sizes and their places to one another.
        const QPoint shift = Form.Panel1->pos() - QPoint(720, 32);
        EXPECT_EQ(Form.Panel1->size(), QSize(129, 225));
        EXPECT_EQ(Form.BitBtn1->geometry(), QRect(QPoint(744, 544) + shift, QSize(97, 41)));
        EXPECT_EQ(Form.Button1->geometry(), QRect(QPoint(744, 312) + shift, QSize(89, 41)));
        EXPECT_EQ(Form.Edit9->geometry(), QRect(QPoint(744, 360) + shift, QSize(89, 21)));
        EXPECT_EQ(Form.Button2->geometry(), QRect(QPoint(744, 392) + shift, QSize(41, 33)));
        EXPECT_EQ(Form.Button3->geometry(), QRect(QPoint(800, 392) + shift, QSize(41, 33)));
        // Beside the map, as at the design size, and centred from top to bottom.
        EXPECT_EQ(Form.Panel1->x() - map.right(), 720 - (16 + 694 - 1));
        const int columnMiddle = (Form.Panel1->y() + Form.BitBtn1->geometry().bottom()) / 2;
        EXPECT_LE(std::abs(columnMiddle - ((32 + 584) / 2 + (c.Window.height() - 607) / 2)), 1);
        EXPECT_LE(std::abs(map.center().y() - (16 + 578 / 2 + (c.Window.height() - 607) / 2)), 1);

        auto* scroller = Form.findChild<QScrollArea*>();
        EXPECT_FALSE(scroller->horizontalScrollBar()->isVisible());
        EXPECT_FALSE(scroller->verticalScrollBar()->isVisible());
    }
    EXPECT_EQ(Form.PaintBox1->geometry(), QRect(16, 16, 694, 579));
    EXPECT_EQ(Form.Panel1->geometry(), QRect(720, 32, 129, 225));
}

// "Screen = frame" while the window changes size and everything is pressed:
// the copies are rounded outwards at every scale, so no seam or trail shows.
TEST_F(FillLayout, TheScreenAlwaysShowsTheScaledFrame)
{
    std::mt19937 random(20261216);
    std::uniform_int_distribution<int> pick(0, 5);
    // Scales of 1.5, about 2.37, and back to 1.
    for (const QSize size : {QSize(1209, 900), QSize(1813, 1400), QSize(862, 607)}) {
        SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
        ResizeTo(size);
        Settle(Form);
        ASSERT_EQ(Form.View().WindowScale, ScaleFor(size));
        for (int step = 0; step < 600; ++step) {
            switch (pick(random)) {
            case 0: Form.Button2->click(); break;  // Play
            case 1: Form.Button3->click(); break;  // Pause
            case 2: Form.Button1->click(); break;  // Sens
            case 3: Form.PaintBox1->update(); break;
            default: Form.Timer1Timer(); break;
            }
            Settle(Form);
            ASSERT_EQ(OnScreen(Form), CityFrame(Form).FrameBitmap.convertToFormat(QImage::Format_RGB32)) << "step " << step;
        }
    }
}

// The device pixel ratio can change while the window stays on one screen,
// as when the screen's resolution setting changes: before the map is next
// painted, the frame is drawn again at the window's ratio.
TEST_F(FillLayout, AChangeOfDevicePixelRatioOnTheSameScreenRedrawsTheFrameForIt)
{
    ResizeTo({1209, 900});
    Settle(Form);
    // As the window stands when its ratio was twice what it is now.
    const_cast<TMapView&>(Form.View()).DevicePixelRatio = 2 * Form.devicePixelRatioF();
    Form.Traffic().Model().SetFrameScale(Form.View().FrameScale());

    Form.PaintBox1->repaint();
    EXPECT_EQ(Form.View().DevicePixelRatio, Form.devicePixelRatioF());
    const double scale = Form.View().FrameScale();
    EXPECT_EQ(CityFrame(Form).FrameBitmap.size(), QSize(std::ceil(694 * scale), std::ceil(579 * scale)));
    Settle(Form);
    EXPECT_EQ(OnScreen(Form), CityFrame(Form).FrameBitmap.convertToFormat(QImage::Format_RGB32));
}

}  // namespace

}  // namespace Mivel
