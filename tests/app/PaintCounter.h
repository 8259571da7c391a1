#pragma once

#include <QEvent>
#include <QObject>

namespace Mivel {

// Counts the paint events a widget it filters gets, to tell whether a
// change repainted it.
class TPaintCounter : public QObject {
public:
    int Count = 0;

    bool eventFilter(QObject*, QEvent* event) override
    {
        Count += event->type() == QEvent::Paint;
        return false;
    }
};

}  // namespace Mivel
