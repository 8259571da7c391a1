#include "app/tooltips/TrainToolTips.h"

#include "app/layout/MapView.h"
#include "traffic/Traffic.h"

#include <QHelpEvent>
#include <QStringList>
#include <QToolTip>

#include <utility>

namespace Mivel {

namespace {

// Paint-box pixels from a station's mark at which its tooltip still shows.
constexpr double StationReach = 3;

}  // namespace

TTrainToolTips::TTrainToolTips(const TTraffic& traffic, const TMapView& view, QWidget* map)
    : QObject(map), Traffic(traffic), View(view), Map(map)
{
    Map->installEventFilter(this);
    // What the tooltip tells of a train is gone with the model, or with
    // the time it told of.
    const auto hide = [this] {
        if (std::exchange(Showing, false))
            QToolTip::hideText();
    };
    connect(&traffic, &TTraffic::AboutToReplace, this, hide);
    connect(&traffic, &TTraffic::Jumped, this, hide);
}

bool TTrainToolTips::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != Map || event->type() != QEvent::ToolTip)
        return false;
    const auto* help = static_cast<QHelpEvent*>(event);
    const QPoint at = View.MapPointAt(help->pos());
    const TTrafficModel* model = Traffic.Trains();
    QStringList lines;
    // Without a map no train is drawn, so none is under the pointer.
    if (model && !model->Frame().isNull()) {
        for (const int number : model->TrainsAt(at.x(), at.y()))
            lines.append(model->Summary(number));
        // Within a few pixels of the screen at the view's zoom, so that a
        // station drawn small is still found.
        lines.append(model->StationsAt(View.MapAt(help->pos()), View.BoxScale(), StationReach));
    }
    Showing = !lines.isEmpty();
    if (Showing)
        QToolTip::showText(help->globalPos(), lines.join(QLatin1Char('\n')), Map);
    else
        QToolTip::hideText();
    return true;
}

}  // namespace Mivel
