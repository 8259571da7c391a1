#pragma once

#include <QLabel>

namespace Mivel {

// A label that stands over the map. When it hides or moves, the map under
// the place it leaves is painted again, a little wider all round: at a
// fractional device pixel ratio the label's edge pixels reach past the
// area Qt itself would repaint.
class TOverlayLabel : public QLabel {
    Q_OBJECT

public:
    explicit TOverlayLabel(QWidget* parent) : QLabel(parent) {}

protected:
    void hideEvent(QHideEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void Uncover(const QRect& area);
};

}  // namespace Mivel
