#include "app/keys/MapMenu.h"

#include "app/keys/Keyboard.h"
#include "app/keys/WindowShortcuts.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QShortcut>

namespace Mivel {

TMapMenu::TMapMenu(const TWindowKeys& keys, QWidget* map)
    : QObject(map), Keys(keys), Map(map), Menu(new QMenu(map))
{
    Menu->setObjectName("MapMenu");
    Menu->setAccessibleName(tr("Keys"));
    Map->installEventFilter(this);
}

bool TMapMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != Map || event->type() != QEvent::ContextMenu || !Keys.IsRunning())
        return false;
    Fill();
    Menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
    return true;
}

void TMapMenu::Fill()
{
    // Made afresh each time, with the keys that work now.
    Menu->clear();
    const QShortcut* previous = nullptr;
    for (QShortcut* shortcut : DescribedShortcuts(Map->window())) {
        if (!shortcut->isEnabled())
            continue;
        if (previous && GroupOf(previous) != GroupOf(shortcut))
            Menu->addSeparator();
        previous = shortcut;
        QAction* action = Menu->addAction(shortcut->whatsThis());
        // Shown beside the entry, and a key for it while the menu has the
        // keyboard; the window's own shortcut does the rest.
        action->setShortcut(shortcut->key());
        action->setShortcutContext(Qt::WidgetShortcut);
        connect(action, &QAction::triggered, shortcut, [shortcut] {
            if (shortcut->isEnabled())
                emit shortcut->activated();
        });
    }
}

}  // namespace Mivel
