/*
 * Paints the colour into the button's icon and, on a click, starts Ask from it and reports the
 * answer. The button keeps showing the old colour until SetColour is called.
 */
#include "app/editor/ColourButton.h"

#include <QColorDialog>
#include <QPainter>
#include <QPixmap>

namespace Mivel {

TColourButton::TColourButton(QWidget* parent) : QPushButton(parent)
{
    Ask = [this](const QColor& from) {
        return QColorDialog::getColor(from, this, tr("Line colour"), QColorDialog::DontUseNativeDialog);
    };
    connect(this, &QPushButton::clicked, this, [this] {
        const QColor colour = Ask(Shown);
        // Cancelling or choosing the same colour is silent; `rgb()` leaves transparency out of the
        // comparison.
        if (colour.isValid() && colour.rgb() != Shown.rgb())
            emit Chosen(colour);
    });
}

void TColourButton::SetColour(const QColor& colour)
{
    Shown = colour;
    QPixmap swatch(40, 12);
    swatch.fill(colour);
    {
        // The inner scope ends the painter before the pixmap goes into the icon.
        QPainter painter(&swatch);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawRect(swatch.rect().adjusted(0, 0, -1, -1));
    }
    setIcon(QIcon(swatch));
    setIconSize(swatch.size());
    setAccessibleDescription(colour.name());
}

}  // namespace Mivel
