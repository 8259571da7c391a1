#pragma once

#include <QFrame>

class QPaintEvent;

// A raised panel that holds other controls. It draws nothing but its frame,
// so it skips a repaint that lies wholly inside the frame: the read-out boxes
// it holds are rewritten on every tick, and each of their repaints would
// otherwise redraw the whole frame only to clip it away.
class TPanel : public QFrame {
public:
    explicit TPanel(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
