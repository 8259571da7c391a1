/*
 * A one-use edit box: Enter, Escape and loss of focus all end in Finish, which emits one signal
 * and disposes of the box.
 */
#include "app/editor/StationNameEdit.h"

#include <QKeyEvent>

namespace Mivel {

TStationNameEdit::TStationNameEdit(const QString& name, QWidget* map) : QLineEdit(name, map)
{
    setAccessibleName(tr("Station name"));
    selectAll();
}

bool TStationNameEdit::event(QEvent* event)
{
    // Escape is the window's key too; here it drops the name.
    if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        // Accepting the override makes Qt send Escape here as a key press instead of firing the
        // shortcut.
        event->accept();
        return true;
    }
    return QLineEdit::event(event);
}

void TStationNameEdit::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        Finish(false);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Finish(true);
        return;
    default:
        QLineEdit::keyPressEvent(event);
    }
}

void TStationNameEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    Finish(true);
}

void TStationNameEdit::Finish(bool keep)
{
    // Hiding a focused box sends a focus-out, which calls Finish(true) again; without this flag,
    // Escape would also keep the name.
    if (Finished)
        return;
    Finished = true;
    if (keep)
        emit Kept(text());
    else
        emit Dropped();
    hide();
    deleteLater();
}

}  // namespace Mivel
