#include "app/follow/TrainCard.h"

namespace Mivel {

TTrainCard::TTrainCard(QWidget* map) : TOverlayLabel(map->parentWidget())
{
    setAccessibleName(tr("Selected train"));
    // Opaque, so that rewriting it repaints the card alone, not the map.
    setAutoFillBackground(true);
    QPalette look = palette();
    look.setColor(QPalette::Window, Qt::white);
    look.setColor(QPalette::WindowText, Qt::black);
    setPalette(look);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setMargin(4);
    setTextFormat(Qt::PlainText);
    hide();
}

}  // namespace Mivel
