#pragma once

#include "OverlayLabel.h"

#include <QTimer>

// A short message over the bottom of the map that goes away by itself.
// It keeps clear of the other labels standing over the map.
// Assistive technology takes it as a notification and reads it out.
class TNotice : public TOverlayLabel {
public:
    // Shows `text` over `map` in a notice of its own, in place of any
    // notice shown before: a new object, so that assistive technology reads
    // the new message, not one it remembers.
    static TNotice* Post(QWidget* map, const QString& text);

    static constexpr int ShownFor = 4000;  // milliseconds

private:
    TNotice(QWidget* map, const QString& text);

    QTimer HideTimer;
};
