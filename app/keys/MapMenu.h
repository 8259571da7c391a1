#pragma once

#include <QObject>

class QMenu;
class QWidget;

namespace Mivel {

class TWindowKeys;

// The window's keys in a menu that a right click on the map opens while what
// runs is shown (the editor has the map's clicks to itself): an entry a key,
// named beside it, doing what pressing it does.
class TMapMenu : public QObject {
    Q_OBJECT

public:
    TMapMenu(const TWindowKeys& keys, QWidget* map);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Fill();

    const TWindowKeys& Keys;
    QWidget* const Map;
    QMenu* const Menu;
};

}  // namespace Mivel
