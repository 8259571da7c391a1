#pragma once

#include <QObject>

class QWidget;
class TForm1;

// Over the map, a tooltip names every train whose dot or label is under
// the pointer; elsewhere on the map none shows.
class TRameToolTips : public QObject {
public:
    explicit TRameToolTips(TForm1& form);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TForm1& Form;
    QWidget* const Map;  // kept apart: events still come while the form is destroyed
};
