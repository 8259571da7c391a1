#include "app/Unit1.h"
#include "linefile/LineFileReader.h"
#include "tests/app/TestMap.h"
#include "tests/app/WindowAccess.h"

#include <QImage>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace Mivel {

namespace {

// A map taller than any screen, fitted before the window is shown, when its
// frame is still a guess: once the window manager has framed it, the window
// lies within the screen's room, frame and all. On X with a window manager
// the real frame is taller than the guess.
TEST(ScreenFit, AWindowFittedBeforeItIsShownStaysWithinTheScreenOnceFramed)
{
    TTestMap cityMap;
    TForm1 form(cityMap.Path());
    TLineFile file;
    file.Name = "tall";
    file.MapWidth = 1600;
    file.MapHeight = 3000;
    TFileLine line;
    line.Vertices = {{1, 1}, {100, 100}};
    file.Lines = {line};
    QImage map(file.MapWidth, file.MapHeight, QImage::Format_RGB32);
    map.fill(Qt::white);
    RunLineFile(form, {file, map, {}});
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.frameGeometry() != form.geometry(); }, 10000)) << "never framed";

    const QRect room = form.screen()->availableGeometry();
    EXPECT_TRUE(QTest::qWaitFor([&] { return room.contains(form.frameGeometry()); }, 10000))
        << "the frame reaches past the screen's room";
    EXPECT_GE(form.frameGeometry().height(), room.height() - 40) << "the map still takes the screen's height";
}

}  // namespace

}  // namespace Mivel
