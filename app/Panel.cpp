/*
 * Sets the raised frame once, at construction; QFrame paints it.
 */
#include "app/Panel.h"

namespace Mivel {

TPanel::TPanel(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
}

}  // namespace Mivel
