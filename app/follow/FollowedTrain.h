#pragma once

#include "app/follow/TrainCard.h"
#include "app/follow/TrainSelection.h"
#include "display/Rect.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QPaintEvent;
class QWidget;

namespace Mivel {

class TPaintBox;
class TPlaybackSpeed;
class TTraffic;
struct TMapView;

// Following a train: the user selects it on the map or from the keyboard,
// a ring marks it, painted over the frame's pixels and never into the
// frame, and a card in the map's corner farthest from it keeps its details
// in view. Selecting announces the train to assistive technology.
class TFollowedTrain : public QObject {
    Q_OBJECT

public:
    // Follows the trains of `traffic` on `map`, shown as `view` says, with
    // times at the speed the animation runs at.
    TFollowedTrain(TTraffic& traffic, const TMapView& view, TPaintBox* map, const TPlaybackSpeed& speed);

    // Brings the ring and the card up to date with the trains; their screen
    // updates join whatever else is being updated now.
    void Refresh();
    // The next or previous running train, as the keys choose it; without a
    // map no train is drawn, and a notice says that none can be followed.
    void SelectNext();
    void SelectPrevious();

    TTrainSelection Selection;
    TTrainCard* const Card;
    // Where the card's changes go for assistive technology. Qt passes them
    // on only while a screen reader listens, hence replaceable.
    std::function<void(QAccessibleEvent*)> Announce = QAccessible::updateAccessibility;
    // A corner of the map that another label keeps for itself now, which
    // the card then leaves to it; none when all four are free.
    std::function<std::optional<Qt::Corner>()> CornerTaken = [] { return std::nullopt; };

signals:
    // Another train followed, or none.
    void SelectionChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What the card says that is told at once: which train, on which
    // segment, in which direction, heading for which stop.
    struct TGist {
        int Number = 0;
        int Seg = 0;
        int Dir = 0;
        QString HeadsFor;
        bool operator==(const TGist&) const = default;
    };

    // Whether there is a map to follow a train on; when not, a notice says so.
    bool MapToFollowOn();
    // Lets the train followed go when it no longer runs; whether it did.
    bool LetGoOutOfService();
    void Selected();
    void AnnounceCard(const TGist& gist);
    void PaintRing(QPaintEvent* event);
    void ShowOnMap(const TRect& mapArea);
    void PlaceCard();

    static constexpr int AnnounceEvery = 1000;  // milliseconds, while the gist stays

    TTraffic& Traffic;
    const TMapView& View;
    const TPlaybackSpeed& Speed;
    TPaintBox* const Map;  // kept apart: events still come while the form is destroyed
    TRect RingShown;  // map pixels; empty when there is no ring on screen
    QString AnnouncedText;  // what assistive technology was last told
    TGist AnnouncedGist;
    QElapsedTimer SinceAnnounced;
};

}  // namespace Mivel
