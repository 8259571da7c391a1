/*
 * Runs a callback once, after a widget has been painted for the first time, using an event filter
 * that removes itself.
 */
#include "app/FirstPaint.h"

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace Mivel {

namespace {

class TFirstPaint : public QObject {
public:
    TFirstPaint(QWidget& widget, std::function<void()> then)
        : QObject(&widget), Widget(&widget), Then(std::move(then))
    {
        Widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != Widget || event->type() != QEvent::Paint)
            return false;
        // Removed before Then is moved away, so a second paint can't queue an empty function.
        Widget->removeEventFilter(this);
        // Queued behind the rest of the painting and its flush to the screen.
        QTimer::singleShot(0, Widget, std::move(Then));
        deleteLater();
        return false;
    }

private:
    QWidget* const Widget;
    std::function<void()> Then;
};

}  // namespace

void AfterFirstPaint(QWidget& widget, std::function<void()> then)
{
    // The widget owns the filter, so it is freed even if the widget is destroyed unpainted; the
    // callback then never runs.
    new TFirstPaint(widget, std::move(then));
}

}  // namespace Mivel
