#include "app/screenshots/Screenshots.h"
#include "app/sight/WindowSight.h"
#include "app/Unit1.h"
#include "tests/app/ScreenReadBack.h"
#include "tests/app/TestMap.h"
#include "traffic/Traffic.h"

#include "app/PaintBox.h"
#include "tests/app/WindowAccess.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QDir>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

namespace Mivel {

namespace {

// What a window does on screen: the paint events of all its widgets and the
// rewrites of its boxes' texts.
class TScreenWork : public QObject {
public:
    explicit TScreenWork(QWidget& window)
    {
        for (QWidget* widget : window.findChildren<QWidget*>())
            widget->installEventFilter(this);
        for (QLineEdit* box : window.findChildren<QLineEdit*>())
            connect(box, &QLineEdit::textChanged, this, [this] { ++Texts; });
    }

    int Paints = 0;
    int Texts = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        Paints += event->type() == QEvent::Paint;
        return false;
    }
};

// How a window is put out of sight and brought back.
struct THiding {
    const char* Name;
    bool NeedsX;  // only an X server says a window is covered
    std::function<void(TForm1&, QWidget& cover)> Hide;
    std::function<void(TForm1&, QWidget& cover)> Show;
};

void PrintTo(const THiding& hiding, std::ostream* os)
{
    *os << hiding.Name;
}

const THiding Hidings[] = {
    {"Minimised", false, [](TForm1& form, QWidget&) { form.showMinimized(); },
     [](TForm1& form, QWidget&) { form.showNormal(); }},
    // A window of the screen's size that no window manager moves.
    {"WhollyCovered", true,
     [](TForm1& form, QWidget& cover) {
         cover.setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
         cover.setGeometry(form.screen()->geometry());
         cover.show();
     },
     [](TForm1&, QWidget& cover) { cover.hide(); }},
};

// The window under test, shown, and one never shown beside it, drawing every
// tick; the ticks come from the test alone.
class TwoWindows : public testing::Test {
protected:
    TwoWindows()
    {
        Form.Timer1.SetEnabled(false);
        Reference.Timer1.SetEnabled(false);
        Form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&Form));
        Tick(600);
        Settle(Form);
    }

    void Tick(int count)
    {
        for (int i = 0; i < count; ++i) {
            Form.Timer1Timer();
            Reference.Timer1Timer();
        }
    }

    TTestMap Map;
    TForm1 Form{Map.Path()};
    TForm1 Reference{Map.Path()};
};

class OutOfSight : public TwoWindows, public testing::WithParamInterface<THiding> {};

// 300 timer events at x8 while hidden: trains leave, pass one another and
// turn back unseen, and the overlaps in the frame are those of ticks nobody saw.
TEST_P(OutOfSight, PaintsAndSetsNothingThenShowsAtOnceWhatDrawingEveryTickGives)
{
    const THiding& hiding = GetParam();
    if (hiding.NeedsX && QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "only an X server tells that a window is covered";
    QWidget cover;
    hiding.Hide(Form, cover);
    ASSERT_TRUE(QTest::qWaitFor([&] { return SightOf(Form).OutOfSight(); }, 5000));
    SpeedOf(Form).Set(8);
    SpeedOf(Reference).Set(8);
    QTest::qWait(50);  // what hiding itself repaints, as the window losing the focus

    const QString shownX = Form.Edit3->Text();
    TScreenWork work(Form);
    Tick(300);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(work.Paints, 0);
    EXPECT_EQ(work.Texts, 0);
    EXPECT_EQ(Form.Edit3->Text(), shownX);

    // Back in sight, and not one tick more.
    hiding.Show(Form, cover);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !SightOf(Form).OutOfSight(); }, 5000));
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(OnScreen(Form), CityFrame(Reference).FrameBitmap.convertToFormat(QImage::Format_RGB32));
    for (const auto& [shown, expected] : {std::pair{Form.Edit3, Reference.Edit3}, {Form.Edit4, Reference.Edit4},
                                          {Form.Edit5, Reference.Edit5}, {Form.Edit6, Reference.Edit6},
                                          {Form.Edit7, Reference.Edit7}, {Form.Edit9, Reference.Edit9}})
        EXPECT_EQ(shown->Text(), expected->Text()) << shown->objectName().toStdString();
    EXPECT_NE(Form.Edit3->Text(), shownX);

    // And from then on as any window in sight.
    Tick(50);
    Settle(Form);
    EXPECT_EQ(OnScreen(Form), CityFrame(Reference).FrameBitmap.convertToFormat(QImage::Format_RGB32));
}

// A screenshot may be asked for unseen: after --screenshot-after, or with
// Ctrl+S in a covered window that keeps the focus.
TEST_F(TwoWindows, AScreenshotTakenUnseenShowsWhereTheTrainsAre)
{
    Form.showMinimized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return SightOf(Form).OutOfSight(); }, 5000));
    Tick(500);
    QTemporaryDir folder;
    TakeScreenshot(Form.Traffic(), Form.PaintBox1, folder.path());
    const QStringList saved = QDir(folder.path()).entryList(QDir::Files);
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(QImage(folder.filePath(saved[0])).convertToFormat(QImage::Format_RGB32),
              CityFrame(Reference).FrameBitmap.convertToFormat(QImage::Format_RGB32));
}

INSTANTIATE_TEST_SUITE_P(Window, OutOfSight, testing::ValuesIn(Hidings),
                         [](const testing::TestParamInfo<THiding>& info) { return std::string(info.param.Name); });

}  // namespace

}  // namespace Mivel
