/*
 * Paints a stored pixmap afresh on each paint event.
 */
#include "app/Image.h"

#include <QPainter>

namespace Mivel {

TImage::TImage(QWidget* parent, const QPixmap& picture) : QWidget(parent), Picture(picture) {}

void TImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Negative for a larger picture: 100 in 60 starts at -20, cropping both sides.
    const QSize room = size() - Picture.size();
    painter.drawPixmap(room.width() / 2, room.height() / 2, Picture);
}

}  // namespace Mivel
