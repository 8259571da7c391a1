#include "app/PaintBox.h"

#include "app/Application.h"

#include <QMetaObject>
#include <QPaintEvent>

namespace Mivel {

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPaintBox::paintEvent(QPaintEvent* event)
{
    const bool painted = !OnPaint || GuardHandler([&] { OnPaint(event); });
    if (painted && (!OnPaintOver || GuardHandler([&] { OnPaintOver(event); })))
        return;
    // The failed paint may have left the area half drawn: paint it again
    // once the report is on its way.
    QMetaObject::invokeMethod(
        this, [this, area = event->region()] { update(area); }, Qt::QueuedConnection);
}

}  // namespace Mivel
