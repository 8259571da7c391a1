/*
 * Tests the splash window alone and beside the main window. Its timer is enabled from
 * construction, and it goes away either by itself after two seconds or at once through Ferme,
 * which also stops the timer. Hiding it must leave the event loop running, while closing the main
 * window must end it even with the splash in view. Attaching it to the main window must change
 * nothing off Wayland.
 */
#include "app/Unit1.h"
#include "app/Unit2.h"
#include "app/WaylandSplash.h"
#include "tests/app/TestMap.h"

#include "app/Image.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

namespace Mivel {

namespace {

TEST(Splash, IsAFixedDisabledWindowOnTopWithPictureTitleAndVersion)
{
    TForm2 splash;
    EXPECT_EQ(splash.objectName(), "Form2");
    EXPECT_EQ(splash.windowTitle(), "MIVEL");
    EXPECT_FALSE(splash.isEnabled());
    EXPECT_TRUE(splash.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(splash.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(splash.pos(), QPoint(385, 281));
    // Equal smallest and largest sizes are what make the window fixed.
    EXPECT_EQ(splash.minimumSize(), QSize(305, 291));
    EXPECT_EQ(splash.maximumSize(), QSize(305, 291));

    EXPECT_EQ(splash.Label1->text(), "VELUN 2001");
    EXPECT_EQ(splash.Label1->font().family(), "Comic Neue");
    EXPECT_TRUE(splash.Label1->font().bold());
    EXPECT_TRUE(splash.Label1->font().italic());
    EXPECT_EQ(splash.Label5->text(), "Version 0.1");
    for (QLabel* label : {splash.Label1, splash.Label2, splash.Label3, splash.Label4, splash.Label5}) {
        SCOPED_TRACE(label->objectName().toStdString());
        // A label narrower than its size hint would cut its text off, as could happen with another
        // font.
        EXPECT_GE(label->width(), label->sizeHint().width());
        EXPECT_FALSE(label->text().isEmpty());
    }

    // The photograph is built in: the image shows many colours, not a blank.
    EXPECT_EQ(splash.Image1->geometry(), QRect(8, 8, 293, 227));
    const QImage shown = splash.Image1->grab().toImage();
    QSet<QRgb> colours;
    // Every third pixel each way is enough to tell a photograph from a plain area.
    for (int y = 0; y < shown.height(); y += 3)
        for (int x = 0; x < shown.width(); x += 3)
            colours.insert(shown.pixel(x, y));
    EXPECT_GT(colours.size(), 20);
}

TEST(Splash, FermeHidesItAndStopsItsTimer)
{
    TForm2 splash;
    EXPECT_EQ(splash.Timer1.Interval(), 2000);
    EXPECT_TRUE(splash.Timer1.Enabled());
    splash.show();
    splash.Ferme();
    EXPECT_FALSE(splash.isVisible());
    EXPECT_FALSE(splash.Timer1.Enabled());
    // A second call finds the window hidden and the timer stopped, and must change nothing.
    splash.Ferme();
    EXPECT_FALSE(splash.isVisible());
}

TEST(Splash, ClosesItselfAfterTwoSeconds)
{
    // Started before the splash is made, because its timer runs from construction and not from
    // show.
    QElapsedTimer sinceMade;
    sinceMade.start();
    TForm2 splash;
    splash.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !splash.isVisible(); }, 10000));
    // A busy machine can only make it later: its timer never fires early.
    EXPECT_GE(sinceMade.elapsed(), 1999);
}

TEST(Splash, OnlyClosingTheMainWindowEndsTheProgram)
{
    TTestMap map;
    TForm1 form(map.Path());
    form.show();
    TForm2 splash;
    splash.Timer1.SetEnabled(false);  // the splash stays up unless closed here
    splash.show();

    bool ranOnAfterSplash = false;
    bool timedOut = false;
    QTimer::singleShot(0, [&] { splash.Ferme(); });
    // Runs only if the loop outlived the splash's closing. The splash is shown again first, so
    // that the main window closes while another window is still visible.
    QTimer::singleShot(100, [&] {
        ranOnAfterSplash = true;
        splash.show();
        form.close();
    });
    // Ends the loop after five seconds if nothing else has, so that a failure is reported instead
    // of hanging the test.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        timedOut = true;
        QCoreApplication::quit();
    });
    guard.start(5000);
    QApplication::exec();
    EXPECT_TRUE(ranOnAfterSplash);
    EXPECT_FALSE(timedOut) << "closing the main window left the program running";
}

TEST(Splash, AttachedToTheMainWindowOffWaylandStaysTheDialogItIs)
{
    TTestMap map;
    TForm1 form(map.Path());
    form.show();
    TForm2 splash;
    // Taken before attaching, to compare with afterwards.
    const Qt::WindowFlags flags = splash.windowFlags();
    AttachSplash(splash, form);
    EXPECT_EQ(splash.windowFlags(), flags);
    EXPECT_EQ(splash.pos(), QPoint(385, 281));
    // The native window that windowHandle returns exists only once the splash has been shown.
    splash.show();
    EXPECT_EQ(splash.windowHandle()->transientParent(), nullptr);
}

}  // namespace

}  // namespace Mivel
