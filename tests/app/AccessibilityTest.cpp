/*
 * Checks what the main window tells assistive technology: names, roles, label relations and
 * descriptions, read through Qt's accessibility interfaces. The fixture gives each test a fresh
 * form on its own test map. The map test also runs the simulation by calling the timer handler,
 * because the map's description follows the number of running trains.
 */
#include "app/Unit1.h"
#include "tests/app/TestMap.h"

#include "app/PaintBox.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <utility>

namespace Mivel {

namespace {

QAccessibleInterface* Accessible(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget);
}

class Accessibility : public ::testing::Test {
protected:
    // Declared before Form, whose initializer takes its path: members are built in this order and
    // destroyed in reverse, so the map outlives the form.
    TTestMap Map;
    TForm1 Form{Map.Path()};
};

TEST_F(Accessibility, EachBoxIsNamedByItsCaptionAndLabelledByIt)
{
    const struct {
        TReadoutBox* Box;
        QLabel* Caption;
        const char* Name;
    } boxes[] = {
        {Form.Edit1, Form.Label1, "Distance"}, {Form.Edit2, Form.Label2, "Timer"},
        {Form.Edit3, Form.Label3, "x"},        {Form.Edit4, Form.Label4, "y"},
        {Form.Edit5, Form.Label5, "a"},        {Form.Edit6, Form.Label6, "b"},
        {Form.Edit7, Form.Label7, "Nrame"},
    };
    for (const auto& box : boxes) {
        SCOPED_TRACE(box.Name);
        QAccessibleInterface* accessible = Accessible(box.Box);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->role(), QAccessible::EditableText);
        EXPECT_EQ(accessible->text(QAccessible::Name), box.Name);
        EXPECT_EQ(box.Caption->buddy(), box.Box);
        const auto labels = accessible->relations(QAccessible::Label);
        // Ends the test unless there is exactly one label, because front() on an empty list is
        // undefined.
        ASSERT_EQ(labels.size(), 1);
        EXPECT_EQ(labels.front().first->object(), box.Caption);
    }
    QAccessibleInterface* sens = Accessible(Form.Edit9);
    EXPECT_EQ(sens->text(QAccessible::Name), "Sens");
    EXPECT_TRUE(sens->text(QAccessible::Description).contains("train 1"));
    EXPECT_TRUE(sens->text(QAccessible::Description).contains("direction", Qt::CaseInsensitive));
}

TEST_F(Accessibility, ButtonsKeepTheirCaptionsAsNames)
{
    const std::pair<QPushButton*, QString> buttons[] = {
        {Form.Button1, "Sens"}, {Form.Button2, "Play"}, {Form.Button3, "Pause"}, {Form.BitBtn1, "QUITTER"}};
    for (const auto& [button, name] : buttons) {
        EXPECT_EQ(Accessible(button)->role(), QAccessible::Button);
        EXPECT_EQ(Accessible(button)->text(QAccessible::Name), name);
    }
}

TEST_F(Accessibility, TheMapIsAGraphicThatSaysHowManyTrainsRun)
{
    QAccessibleInterface* map = Accessible(Form.PaintBox1);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->role(), QAccessible::Graphic);
    EXPECT_EQ(map->text(QAccessible::Name), "Map");
    Form.Button3->click();  // the test drives the ticks
    // A train starts every 90 ticks, so the nineteenth leaves on tick 19 × 90 = 1710.
    const struct {
        int Ticks;
        const char* Says;
    } steps[] = {{0, "No train runs yet."}, {90, "1 train runs."}, {180, "2 trains run."}, {1710, "19 trains run."}};
    // Kept across the steps, so Ticks counts from the start: the step to 180 runs 90 more ticks,
    // the one to 1710 another 1530.
    int done = 0;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.Ticks);
        for (; done < step.Ticks; ++done)
            Form.Timer1Timer();
        EXPECT_TRUE(map->text(QAccessible::Description).endsWith(step.Says))
            << map->text(QAccessible::Description).toStdString();
    }
}

}  // namespace

}  // namespace Mivel
