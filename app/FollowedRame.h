#pragma once

#include "Rect.h"
#include "RameSelection.h"

#include <QObject>

class QLabel;
class QPaintEvent;
class QWidget;
class TForm1;

// Following a train: the user selects it on the map or from the keyboard,
// a ring marks it, painted over the frame's pixels and never into the
// frame, and a card in the map's corner farthest from it keeps its details
// in view. Selecting announces the train to assistive technology.
class TFollowedRame : public QObject {
public:
    explicit TFollowedRame(TForm1& form);

    // Brings the ring and the card up to date with the trains; their screen
    // updates join whatever else is being updated now.
    void Refresh();

    TRameSelection Selection;
    QLabel* const Card;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Selected();
    void PaintRing(QPaintEvent* event);
    void ShowOnMap(const TRect& mapArea);
    void PlaceCard();

    TForm1& Form;
    QWidget* const Map;  // kept apart: events still come while the form is destroyed
    TRect RingShown;  // map pixels; empty when there is no ring on screen
};
