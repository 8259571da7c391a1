#pragma once

#include "app/overlay/OverlayLabel.h"

#include <cstdint>
#include <limits>

namespace Mivel {

class TTraffic;

// The time of day at the tick shown, over the map's top left corner, while
// what runs keeps a timetable; rewritten only when the second shown changes.
// When the day's last trip has run, a notice says so, and the clock goes on.
// Assistive technology reads it as a text, which it knows by its class.
class TClockLabel : public TOverlayLabel {
    Q_OBJECT

public:
    // Made after the map, so that it stands over it.
    TClockLabel(const TTraffic& traffic, QWidget* map);

    static constexpr Qt::Corner Corner = Qt::TopLeftCorner;  // the one a train's card leaves to it

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Refresh();
    void Place();

    static constexpr std::int64_t NoSecond = std::numeric_limits<std::int64_t>::min();

    const TTraffic& Traffic;
    QWidget* const Map;
    std::int64_t SecondShown = NoSecond;
    bool EndTold = false;
};

}  // namespace Mivel
