/*
 * Checks that what the user reads comes out in French: title, tooltips, card, notices, menu, file
 * dialog and error messages, with decimal commas and no-break spaces, while the panel's captions
 * and numbers keep their original form. The window tests build a paused main window, advance it by
 * calling its timer handler, then compare exact texts. Other tests call the message functions or
 * the feed dialog directly. The last group starts the real programs as child processes with a
 * French environment and compares exit status and output. No test here chooses the language of its
 * own process, so French must already be in effect when they run.
 */
#include "app/chart/TimeDistanceChart.h"
#include "app/feed/FeedDialog.h"
#include "app/follow/FollowedTrain.h"
#include "app/keys/KeyTable.h"
#include "app/opening/LineFileOpener.h"
#include "app/overlay/Notice.h"
#include "app/PaintBox.h"
#include "app/Unit1.h"
#include "gtfs/FeedMessages.h"
#include "linefile/LineFileMessages.h"
#include "tests/app/MapToolTip.h"
#include "tests/app/TestMap.h"
#include "tests/support/LineFileFixtures.h"
#include "tests/app/WindowAccess.h"
#include "traffic/Traffic.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <ostream>

namespace Mivel {

// The French texts as text when a comparison fails. Found by argument-dependent lookup in
// QString's own namespace, the global one.
void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

// French puts a no-break space before ":" and ";" and inside « ».
QString French(const char* text)
{
    // A no-break space looks like an ordinary one in source, so the expected texts write it as
    // "~": "285,02~; y" becomes "285,02", U+00A0, "; y". Every "~" is replaced, so a text that
    // really contains a tilde can't go through here.
    return QString::fromUtf8(text).replace(QLatin1Char('~'), QChar(0x00A0));
}

class FrenchWindow : public ::testing::Test {
protected:
    FrenchWindow()
    {
        // The test drives the ticks: paused before the window shows, so that
        // no tick of the timer comes while it waits for it.
        Form.Button3->click();
        Form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&Form));
    }

    // Calls the timer's handler directly, so a position depends on the count of ticks and not on
    // how fast the machine runs.
    void Tick(int count)
    {
        for (int i = 0; i < count; ++i)
            Form.Timer1Timer();
    }

    QString ToolTipAt(QPoint at) { return MapToolTipAt(Form, at); }

    // Declared before Form, which is built from its path: the map must exist first and outlive the
    // window.
    TTestMap Map;
    TForm1 Form{Map.Path()};
};

// Train 1 after 1500 ticks stands at (285.0242, 305.9758), inbound on
// segment 9, 419 units along the line (see the card's English tests).
TEST_F(FrenchWindow, TheTitleTooltipsCardAndNoticesAreFrenchWithTheirDecimalComma)
{
    Tick(1500);
    // Speed and mute change after the ticks and show in the title; the speed also divides the time
    // on the card below.
    SpeedOf(Form).Set(4);
    Form.SetMuted(true);
    EXPECT_EQ(Form.windowTitle(), French("Mivel — ×4, en pause, son coupé"));
    EXPECT_EQ(Form.Button1->toolTip(), "Inverser le sens de toutes les rames (S)");
    EXPECT_EQ(Form.Button2->toolTip(), French("Reprendre l’animation (P)"));

    // Two units in from the dot's top left corner lies on both trains' dots, so the tooltip has a
    // line for each. Two decimals are kept: 285.0242 reads 285,02 and 305.9758 reads 305,98.
    const TRect dot = CityFrame(Form).DotRect[1];
    // Train 12, just launched, runs under train 1 there.
    EXPECT_EQ(ToolTipAt({dot.Left + 2, dot.Top + 2}), French("Rame1 · tronçon 9 · retour · x 285,02~; y 305,98\n"
                                                             "Rame12 · tronçon 9 · aller · x 285,00~; y 306,00"));

    QTest::keyClick(&Form, Qt::Key_BracketRight);
    ASSERT_TRUE(FollowOf(Form).Card->isVisible());
    // Inbound, the distance left is the distance from the start terminus, so 419,0 appears twice.
    // A speed of 1 covers 100 units a second, so at ×4 the time is 419 / 400 = 1.0475, written
    // 1,05.
    EXPECT_EQ(FollowOf(Form).Card->text(), French("Rame1 · tronçon 9 · retour\nx 285,02~; y 305,98\n"
                                                "419,0 sur les 915 de la ligne\n"
                                                "419,0 jusqu’au terminus de départ · 1,05~s"));
    EXPECT_EQ(FollowOf(Form).Card->accessibleName(), French("Rame sélectionnée"));
    const auto* notice = TNotice::Latest(Form.PaintBox1);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->text(), French("Rame1 sélectionnée"));
    EXPECT_TRUE(Form.PaintBox1->accessibleDescription().startsWith("Carte de la ville avec la ligne de métro. "))
        << Form.PaintBox1->accessibleDescription().toStdString();
}

// What the original design names reads the same in every language, and the
// panel keeps its formats.
TEST_F(FrenchWindow, TheChartsHelpIsWrappedToStayOnTheScreen)
{
    QTest::keyClick(&Form, Qt::Key_G);
    auto* chart = Form.findChild<TTimeDistanceChart*>();
    ASSERT_TRUE(chart->isVisible());
    // Where no trace runs: the chart's help.
    const QPoint empty(chart->width() - 2, 2);
    // Sent by hand, the help event needs neither a real pointer nor the hover delay.
    QHelpEvent event(QEvent::ToolTip, empty, chart->mapToGlobal(empty));
    QCoreApplication::sendEvent(chart, &event);
    ASSERT_TRUE(QToolTip::isVisible());
    EXPECT_NE(QToolTip::text().indexOf(French("la molette de la souris")), -1);
    // QToolTip gives out its text but not its widget. Qt shows the tip in a top-level QLabel, so
    // the visible one is looked for among the application's top-level widgets.
    const QWidget* tip = nullptr;
    for (const QWidget* widget : QApplication::topLevelWidgets())
        if (widget->inherits("QLabel") && widget->isVisible())
            tip = widget;
    ASSERT_NE(tip, nullptr);
    const QFontMetrics metrics(tip->font());
    EXPECT_LE(tip->width(), Form.screen()->availableGeometry().width() / 2);
    EXPECT_GE(tip->height(), 3 * metrics.height()) << "on several lines";
    // The tooltip is shared by the whole process; left open, it could be taken for the tip of a
    // later test.
    QToolTip::hideText();
}

TEST_F(FrenchWindow, TheMapsMenuAndTheTableOfKeysAreFrench)
{
    const QPoint at(200, 200);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, Form.PaintBox1->mapToGlobal(at));
    QCoreApplication::sendEvent(Form.PaintBox1, &event);
    auto* menu = Form.PaintBox1->findChild<QMenu*>();
    ASSERT_TRUE(menu && menu->isVisible());
    QStringList entries;
    // Each entry is joined to its shortcut by one space, hence "Plus vite +". The portable form
    // keeps key names the same in every language and on every platform.
    for (const QAction* action : menu->actions())
        entries.append(action->text() + " " + action->shortcut().toString(QKeySequence::PortableText));
    EXPECT_TRUE(entries.contains("Plus vite +")) << entries.join(", ").toStdString();
    EXPECT_TRUE(entries.contains("Suivre la rame suivante ]")) << entries.join(", ").toStdString();
    // An open popup takes the keyboard, so it is closed before F1 is pressed.
    menu->close();

    QTest::keyClick(&Form, Qt::Key_F1);
    auto* table = Form.findChild<TKeyTable*>();
    ASSERT_TRUE(table && table->isVisible());
    EXPECT_EQ(table->windowTitle(), "Touches");
}

// After the same 1500 ticks as in the title's test, the boxes write 285.02 with a point where the
// tooltip writes 285,02. Edit9 holds -1 for the inbound direction.
TEST_F(FrenchWindow, ThePanelItsCaptionsAndTheButtonsStayAsDesigned)
{
    Tick(1500);
    EXPECT_EQ(Form.Edit1->Text(), "915");
    EXPECT_EQ(Form.Edit2->Text(), "10");
    EXPECT_EQ(Form.Edit3->Text(), "285.02");
    EXPECT_EQ(Form.Edit4->Text(), "305.98");
    EXPECT_EQ(Form.Edit9->Text(), "-1");
    const std::pair<QLabel*, const char*> captions[] = {{Form.Label1, "Distance :"}, {Form.Label2, "Timer :"},
                                                        {Form.Label3, "x :"},        {Form.Label4, "y :"},
                                                        {Form.Label5, "a :"},        {Form.Label6, "b :"},
                                                        {Form.Label7, "Nrame :"}};
    for (const auto& [label, caption] : captions)
        EXPECT_EQ(label->text(), caption);
    const std::pair<QPushButton*, const char*> buttons[] = {
        {Form.Button1, "Sens"}, {Form.Button2, "Play"}, {Form.Button3, "Pause"}, {Form.BitBtn1, "QUITTER"}};
    for (const auto& [button, caption] : buttons)
        EXPECT_EQ(button->text(), caption);
    EXPECT_EQ(Form.Edit9->accessibleName(), "Sens");
}

// A line file's trains, its map's description and its problems.
TEST_F(FrenchWindow, ALineFileIsToldInFrench)
{
    QTemporaryDir dir;
    // One pixel a tick from (10, 40) to (90, 40); train 1 leaves on tick 10.
    const std::string file = OneLineFile(R"("vertices": [[10, 40], [90, 40]], "headway": 0.1, "dwell": 1,
        "stations": [{"vertex": 0, "name": "Gare"}, {"vertex": 1, "name": "Halles"}])");
    RunLineFile(Form, ReadLineFile(WriteTestFile(dir.path(), "l.mivel.json", file.c_str())));
    Form.Button3->click();
    // Train 1 moves on tick 10 too, so 30 ticks give 21 steps: x = 10 + 21 = 31, with 80 - 21 = 59
    // left. The headway of 0.1 s is 10 ticks, so trains leave on ticks 10, 20 and 30, which makes
    // the three running.
    Tick(30);
    TTrafficModel& model = *Form.Traffic().Trains();
    EXPECT_EQ(model.Summary(1), French("Rame1 · ligne L1 · tronçon 1 · aller · x 31,00~; y 40,00"));
    // The second argument is the speed: 59 / (2 × 100) = 0.295 s, which is written 0,29.
    EXPECT_EQ(model.Card(1, 2),
              (QStringList{French("Rame1 · ligne L1 · tronçon 1 · aller"), French("x 31,00~; y 40,00"),
                           "21,0 sur les 80 de la ligne", French("59,0 jusqu’à Halles · 0,29~s")}));
    EXPECT_EQ(Form.PaintBox1->accessibleDescription(), French("Carte «~Test~» avec la ligne L1. 3 rames circulent."));

    const std::string tooMany = OneLineFile(TwoVertices + R"(, "trains": 500)");
    const TLineFileLoad bad = ReadLineFile(WriteTestFile(dir.path(), "bad.mivel.json", tooMany.c_str()));
    ASSERT_EQ(bad.Problems.size(), 1u);
    // The message names the file as the caller gives it, so "l.json" appears although the file
    // read is bad.mivel.json.
    EXPECT_EQ(LineFileMessage(bad.Problems.front(), "l.json"),
              French("l.json: lines[0].trains: 500 est hors limites~; il faut un nombre entier de 1 à 99."));
    EXPECT_EQ(TLineFileOpener::DialogFilter(),
              "Fichiers de ligne et flux (*.mivel.json *.zip stops.txt);;Fichiers de ligne (*.mivel.json);;Flux GTFS "
              "(*.zip);;Dossiers de flux GTFS, par un de leurs fichiers (*.txt);;Fichiers JSON (*.json);;Tous les "
              "fichiers (*)");
}

// A number a file or the import wrote takes the decimal comma; a text the
// user gave stays as given, though it reads as a number.
TEST(French, MessagesWriteTheNumbersOfFilesAndFeedsWithTheDecimalComma)
{
    QTemporaryDir dir;
    const std::string slow = OneLineFile(TwoVertices + R"(, "headway": 0.005, "code": "1.5")");
    const TLineFileLoad bad = ReadLineFile(WriteTestFile(dir.path(), "bad.mivel.json", slow.c_str()));
    // The code's problem comes before the headway's, though the text gives the headway first; the
    // indexes below rely on that order.
    ASSERT_EQ(bad.Problems.size(), 2u);
    EXPECT_EQ(LineFileMessage(bad.Problems[0], "l.json"),
              French("l.json: lines[0].code: «~1.5~» n’est pas un code~; un code compte une à trois lettres, de A à Z "
                     "ou de a à z."));
    EXPECT_EQ(LineFileMessage(bad.Problems[1], "l.json"),
              French("l.json: lines[0].headway: 0,005 est hors limites~; il faut un nombre de 0,01 à 3600."));
    // The three arguments are the field, the value it would have had and the value written
    // instead. Both numbers arrive with a point and leave with a comma.
    EXPECT_EQ(ImportNoteMessage({TImportNoteKind::Clamped, "M1", {"headway", "0.004", "0.01"}}),
              French("ligne M1~: headway vaudrait 0,004, au-delà de ce que tient un fichier de ligne~; 0,01 est "
                     "écrit."));
}

TEST(French, QtsOwnButtonsAreFrenchToo)
{
    QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // Qt may put an "&" in a button's text to mark its shortcut letter; it is removed so that only
    // the word is compared.
    EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')), "Annuler");
}

// A status of -1 stands for a program that didn't start, didn't finish in time or crashed, so it
// can't be mistaken for the 0 and 2 the tests expect.
struct TRun {
    int Status = -1;
    QString Out;
    QString Err;
};

// A program run as a French user runs it, with no display.
TRun RunInFrench(const QString& program, const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LANGUAGE, LC_ALL and LC_MESSAGES take precedence over LANG, so one inherited from the
    // tester's session would defeat the French set below.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("fr_FR.UTF-8"));
    // With xcb asked for and no display to connect to, a program that started its graphical side
    // before answering would fail; the help and refusals must come earlier.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    // Also false when the program could not be started. The default TRun is returned, and QProcess
    // kills a child still running when it is destroyed.
    if (!process.waitForFinished(10000))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

// Before any window, and in the trace tool.
TEST(French, TheHelpAndEveryRefusalBeforeTheWindowAreFrench)
{
    const TRun help = RunInFrench(MIVEL_PROGRAM, {"--help"});
    EXPECT_EQ(help.Status, 0);
    // Qt's own words, then ours.
    EXPECT_TRUE(help.Out.startsWith(French("Utilisation : mivel [options] [FICHIER]\n"
                                           "Animation d’une ligne de métro léger automatique")))
        << help.Out.toStdString();
    EXPECT_TRUE(help.Out.contains("Afficher cette aide et quitter.")) << help.Out.toStdString();

    const TRun option = RunInFrench(MIVEL_PROGRAM, {"--speed", "3"});
    EXPECT_EQ(option.Status, 2);
    // The whole error output is compared, so a stray warning on it fails the test too.
    EXPECT_EQ(option.Err, French("mivel: --speed 3 n’est pas l’une des valeurs 1, 2, 4, 8, 16, 32, 64. "
                                 "Essayez «~mivel --help~».\n"));

    QTemporaryDir dir;
    const QString bad = QString::fromStdString(WriteTestFile(dir.path(), "bad.mivel.json", R"({"mivel": 3})"));
    // Both programs must end their refusal with the same words; only the name in front differs.
    const QString problem = French(": mivel: la version 3 est inconnue~; ce programme lit les versions 1 et 2.\n");
    const TRun program = RunInFrench(MIVEL_PROGRAM, {"--line", bad});
    EXPECT_EQ(program.Status, 2);
    EXPECT_EQ(program.Err, "mivel: " + bad + problem);
    const TRun trace = RunInFrench(MIVEL_TRACE, {"--line", bad});
    EXPECT_EQ(trace.Status, 2);
    EXPECT_EQ(trace.Err, "mivel-trace: " + bad + problem);
}

TEST(FrenchFeedDialog, NamesTheRoutesKindsInFrench)
{
    // The routes cover the ways a name is made: both names joined by a dash, the long one alone,
    // the short one alone. The counts cover the plural, as French keeps the singular for 0 as well
    // as 1: "112 courses", but "1 course" and "0 course". The kinds 0, 1400 and 3 must read
    // tramway, funiculaire and bus.
    const TRouteList list{std::nullopt,
                          {{"T", "T", "Gare", 0, 112}, {"F", "", "Château", 1400, 1}, {"B", "12", "", 3, 0}}};
    TFeedDialog dialog(QStringLiteral("ville.zip"), list, {true, true, false});
    EXPECT_EQ(dialog.windowTitle(), French("Ouvrir le flux «~ville.zip~»"));
    ASSERT_EQ(dialog.Routes->count(), 3);
    EXPECT_EQ(dialog.Routes->item(0)->text(), QStringLiteral("T – Gare (tramway, 112 courses)"));
    EXPECT_EQ(dialog.Routes->item(1)->text(), QStringLiteral("Château (funiculaire, 1 course)"));
    EXPECT_EQ(dialog.Routes->item(2)->text(), QStringLiteral("12 (bus, 0 course)"));
}

}  // namespace

}  // namespace Mivel
