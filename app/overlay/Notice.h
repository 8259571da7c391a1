#pragma once

#include "app/overlay/OverlayLabel.h"

#include <QTimer>

namespace Mivel {

// A short message over the bottom of the map that goes away by itself.
// It keeps clear of the other labels standing over the map, and keeps its
// place when the map moves or changes size.
// Assistive technology takes it as a notification and reads it out.
class TNotice : public TOverlayLabel {
    Q_OBJECT

public:
    // Shows `text` over `map` in a notice of its own, in place of any
    // notice shown before: a new object, so that assistive technology reads
    // the new message, not one it remembers.
    static TNotice* Post(QWidget* map, const QString& text);
    // The notice posted last over `map`, shown or gone by itself; none if
    // none was posted.
    static TNotice* Latest(const QWidget* map);

    static constexpr int ShownFor = 4000;  // milliseconds

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TNotice(QWidget* map, const QString& text);

    // Centred at the bottom of the map, and lifted clear of any label
    // already over it there, such as a selected train's card in a corner.
    void Place();

    QWidget* const Map;
    QTimer HideTimer;
};

}  // namespace Mivel
