#include "Panel.h"

#include <QPaintEvent>
#include <QRegion>

TPanel::TPanel(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
}

void TPanel::paintEvent(QPaintEvent* event)
{
    if (event->region().subtracted(contentsRect()).isEmpty())
        return;
    QFrame::paintEvent(event);
}
