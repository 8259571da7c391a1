/*
 * Drives the main window through the right-click menu of its map and through its table of keys.
 * Each test gets its own test map and a form opened on it; RightClickMap sends the event and hands
 * back the visible menu, and EntriesByKey indexes the actions by shortcut so that a test can look
 * one up and trigger it. What an entry changes stays in the form, so the steps within one test
 * build on each other.
 */
#include "app/chart/TimeDistanceChart.h"
#include "app/editor/LineEditor.h"
#include "app/keys/KeyTable.h"
#include "app/PaintBox.h"
#include "app/Unit1.h"
#include "tests/app/TestMap.h"
#include "tests/app/WindowAccess.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace Mivel {

namespace {

class KeyMenu : public ::testing::Test {
protected:
    KeyMenu()
    {
        Form.show();
        Form.activateWindow();
        // Window shortcuts answer only in the active window. A wait that times out is recorded as
        // a failure but does not stop the test, as a constructor cannot use ASSERT.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Form));
    }

    // Right-clicks the map; the menu that shows, or none.
    QMenu* RightClickMap()
    {
        const QPoint at(200, 200);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, Form.PaintBox1->mapToGlobal(at));
        QCoreApplication::sendEvent(Form.PaintBox1, &event);
        auto* menu = Form.PaintBox1->findChild<QMenu*>();
        // sendEvent returns once the handler has run, so the menu can be looked for at once. One
        // closed earlier may still be a child, hence the check that it is visible.
        return menu && menu->isVisible() ? menu : nullptr;
    }

    // The menu's entries by the key shown beside each.
    std::map<QString, QAction*> EntriesByKey(QMenu& menu)
    {
        // Entries with the same key share one slot, where the later wins; those without a key
        // share the empty one.
        std::map<QString, QAction*> entries;
        for (QAction* action : menu.actions())
            if (!action->isSeparator())
                entries[action->shortcut().toString(QKeySequence::PortableText)] = action;
        return entries;
    }

    TTimeDistanceChart& Chart() { return *Form.findChild<TTimeDistanceChart*>(); }

    TTestMap Map;
    // Declared after Map, as it is built from Map's path and must be destroyed first.
    TForm1 Form{Map.Path()};
};

TEST_F(KeyMenu, ARightClickOnTheMapListsEveryKeyOfWhatRunsBesideWhatItDoes)
{
    QMenu* menu = RightClickMap();
    ASSERT_NE(menu, nullptr);
    const std::map<QString, QAction*> entries = EntriesByKey(*menu);
    for (const char* key : {"Ctrl+O", "Ctrl+Shift+O", "Ctrl+N", "Ctrl+E", "Ctrl+Shift+S", "Ctrl+S", "P", "S", "+", "-",
                            "Ctrl+0", "M", "]", "[", "Esc", "G", "Ctrl++", "Ctrl+-", "Ctrl+1", "F11", "F1", "Ctrl+Q"}) {
        SCOPED_TRACE(key);
        const auto entry = entries.find(key);
        ASSERT_NE(entry, entries.end());
        EXPECT_FALSE(entry->second->text().isEmpty());
    }
    // The 22 keys above were all found, so this size leaves room for no other key.
    EXPECT_EQ(entries.size(), 22u) << "the editor's own keys are not listed while nothing is edited";
    EXPECT_EQ(entries.at("Ctrl+Q"), menu->actions().back()) << "Quit comes last";
    EXPECT_EQ(entries.at("G")->text(), "Show or hide the time–distance chart");
    menu->close();
}

TEST_F(KeyMenu, AnEntryDoesWhatItsKeyDoes)
{
    // The order matters: the speed goes to 2, 4, 2 and 1, the second G hides the chart that the
    // first showed, and Esc leaves the full screen of F11. Ctrl+E must stay last, as no menu shows
    // while editing.
    const struct {
        const char* Key;
        std::function<bool()> Done;
    } cases[] = {
        {"G", [this] { return Chart().isVisible(); }},
        {"+", [this] { return SpeedOf(Form).TicksPerEvent() == 2; }},
        {"+", [this] { return SpeedOf(Form).TicksPerEvent() == 4; }},
        {"-", [this] { return SpeedOf(Form).TicksPerEvent() == 2; }},
        {"Ctrl+0", [this] { return SpeedOf(Form).TicksPerEvent() == 1; }},
        {"P", [this] { return !Form.Timer1.Enabled() && Form.windowTitle() == "Mivel — paused"; }},
        {"G", [this] { return Chart().isHidden(); }},
        {"F11", [this] { return Form.isFullScreen(); }},
        {"Esc", [this] { return !Form.isFullScreen(); }},
        {"Ctrl+E", [this] { return EditorOf(Form).Editing(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Key);
        QMenu* menu = RightClickMap();
        ASSERT_NE(menu, nullptr);
        const std::map<QString, QAction*> entries = EntriesByKey(*menu);
        ASSERT_EQ(entries.count(c.Key), 1u);
        entries.at(c.Key)->trigger();
        menu->close();
        EXPECT_TRUE(c.Done());
    }
    // Editing, the map's clicks are the editor's: no menu.
    EXPECT_EQ(RightClickMap(), nullptr);
}

TEST_F(KeyMenu, F1ShowsTheTableOfKeysInAWindowOfItsOwn)
{
    QTest::keyClick(&Form, Qt::Key_F1);
    auto* table = Form.findChild<TKeyTable*>();
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(table->isVisible());
    EXPECT_TRUE(table->isWindow());
    EXPECT_FALSE(table->isModal()) << "the keys can be tried while it shows";
    EXPECT_EQ(table->windowTitle(), "Keys");
    const auto* rows = table->findChild<QTableWidget*>();
    ASSERT_NE(rows, nullptr);
    EXPECT_FALSE(rows->accessibleName().isEmpty());
    // Looking up a key that is not in the table gives an empty text, so the check below catches an
    // absent row too.
    std::map<QString, QString> actions;
    for (int row = 0; row < rows->rowCount(); ++row)
        actions[rows->item(row, 0)->text()] = rows->item(row, 1)->text();
    // The editor's keys too, which the menu leaves out while nothing is edited.
    for (const char* key : {"F1", "Ctrl+Q", "]", "Ctrl+Z", "F6"})
        EXPECT_FALSE(actions[key].isEmpty()) << key;
    EXPECT_EQ(actions["F1"], "Show the keys");

    // From the menu, the same window.
    table->close();
    // The table pointer is used again after close(), so closing must hide the window and not
    // delete it.
    QMenu* menu = RightClickMap();
    ASSERT_NE(menu, nullptr);
    EntriesByKey(*menu).at("F1")->trigger();
    menu->close();
    EXPECT_TRUE(table->isVisible());
    EXPECT_EQ(Form.findChildren<TKeyTable*>().size(), 1);
}

}  // namespace

}  // namespace Mivel
