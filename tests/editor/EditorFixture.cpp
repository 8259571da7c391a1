/*
 * Drives a real main window for the editor tests: it answers the editor's questions from its own
 * fields, turns map points into pixels of the map box, and sends that box the mouse and menu
 * events a user would cause. Presses, moves and releases go through Box and Send, and the clicks,
 * double clicks and drags are built from them, so they follow the zoom and origin the view has at
 * that moment. Events are delivered before a helper returns, so the file can be read straight
 * after. Keys go to the widget with the focus, so a test places the focus first.
 */
#include "tests/editor/EditorFixture.h"

#include "app/editor/MapEditing.h"
#include "app/PaintBox.h"
#include "tests/display/FrameFixture.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace Mivel {

EditorFixture::EditorFixture() : Picture(Dir.filePath("plan.png"))
{
    PatternMap(600, 450).save(Picture);
    // The answers are read from the fields when a question comes, so a test may change them
    // between two saves.
    Editor().AskSavePath = [this](const QString& suggested) {
        Suggested = suggested;
        return SavePath;
    };
    Editor().AskPicture = [this](const QString&) { return Picture; };
    Editor().AskDiscard = [this](const QString& file) {
        Asked.append(file);
        return Answer;
    };
    Editor().Tell = [this](const QString& text, const QString& detail) { Told.append(text + '\n' + detail); };
    Form.show();
    Form.activateWindow();
    // Until the window is active no widget has the focus, and keys would not reach the map.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&Form));
}

// Each point is a real click and makes a history step of its own, which tests that count or undo
// steps rely on.
void EditorFixture::NewWith(const std::vector<TMapPoint>& vertices)
{
    ASSERT_TRUE(Editor().NewOver(Picture));
    for (const TMapPoint& vertex : vertices)
        Click(vertex);
}

QPoint EditorFixture::Box(TMapPoint point) const
{
    const QPointF box = Form.View().BoxAt({point.X, point.Y});
    return {static_cast<int>(std::lround(box.x())), static_cast<int>(std::lround(box.y()))};
}

namespace {

void Send(QWidget* map, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons,
          Qt::KeyboardModifiers modifiers)
{
    QMouseEvent event(type, QPointF(at), QPointF(map->mapToGlobal(at)), button, buttons, modifiers);
    QApplication::sendEvent(map, &event);
}

}  // namespace

void EditorFixture::Press(TMapPoint at, Qt::KeyboardModifiers modifiers)
{
    Send(Form.PaintBox1, QEvent::MouseButtonPress, Box(at), Qt::LeftButton, Qt::LeftButton, modifiers);
}

void EditorFixture::MoveTo(TMapPoint to, Qt::KeyboardModifiers modifiers)
{
    Send(Form.PaintBox1, QEvent::MouseMove, Box(to), Qt::NoButton, Qt::LeftButton, modifiers);
}

void EditorFixture::Release(TMapPoint at)
{
    Send(Form.PaintBox1, QEvent::MouseButtonRelease, Box(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
}

void EditorFixture::Click(TMapPoint at)
{
    Press(at);
    Release(at);
}

void EditorFixture::DoubleClick(TMapPoint at)
{
    Click(at);
    Send(Form.PaintBox1, QEvent::MouseButtonDblClick, Box(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    Release(at);
}

void EditorFixture::Drag(TMapPoint from, TMapPoint to, Qt::KeyboardModifiers modifiers)
{
    Press(from, modifiers);
    // In steps, as a hand moves.
    constexpr int Steps = 8;
    // The last step lands exactly on `to`: from 300 to 420 the moves go 315, 330 and so on up to
    // 420.
    for (int i = 1; i <= Steps; ++i)
        MoveTo({from.X + (to.X - from.X) * i / Steps, from.Y + (to.Y - from.Y) * i / Steps}, modifiers);
    Release(to);
}

void EditorFixture::Key(int key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &Form, static_cast<Qt::Key>(key),
                    modifiers);
}

void EditorFixture::Type(const QString& text)
{
    QTest::keyClicks(QApplication::focusWidget(), text);
}

void EditorFixture::MenuAction(TMapPoint at, const QString& text)
{
    QContextMenuEvent event(QContextMenuEvent::Mouse, Box(at), Form.PaintBox1->mapToGlobal(Box(at)));
    QApplication::sendEvent(Form.PaintBox1, &event);
    for (QMenu* menu : Form.PaintBox1->findChildren<QMenu*>()) {
        for (QAction* action : menu->actions()) {
            if (action->text() == text) {
                ASSERT_TRUE(action->isEnabled()) << text.toStdString();
                // Hidden before the action runs, so that an open popup does not take the keys that
                // follow.
                menu->hide();
                action->trigger();
                return;
            }
        }
    }
    ADD_FAILURE() << "no menu action " << text.toStdString();
}

}  // namespace Mivel
