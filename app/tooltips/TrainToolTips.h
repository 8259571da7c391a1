#pragma once

#include <QObject>

class QWidget;

namespace Mivel {

class TTraffic;
struct TMapView;

// Over the map, a tooltip names every train whose dot or label is under
// the pointer, then every station whose mark is, by its name, which the map
// may have had no room to write, and at an interchange its lines; elsewhere
// on the map none shows, and none stays once another model is about to run,
// as the trains it names are gone.
class TTrainToolTips : public QObject {
    Q_OBJECT

public:
    TTrainToolTips(const TTraffic& traffic, const TMapView& view, QWidget* map);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const TTraffic& Traffic;
    const TMapView& View;
    QWidget* const Map;  // kept apart: events still come while the form is destroyed
    bool Showing = false;  // a tooltip of ours is up
};

}  // namespace Mivel
