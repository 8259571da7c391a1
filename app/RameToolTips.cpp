/*
 * Answers the map's tooltip events: the pointer's place becomes map pixels, the trains hit there
 * give one summary line each, and the joined lines are shown.
 */
#include "RameToolTips.h"

#include "HitTest.h"
#include "PaintBox.h"
#include "RameDescription.h"
#include "Unit1.h"

#include <QHelpEvent>
#include <QStringList>
#include <QToolTip>

TRameToolTips::TRameToolTips(TForm1& form) : QObject(&form), Form(form), Map(form.PaintBox1)
{
    Map->installEventFilter(this);
}

bool TRameToolTips::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != Map || event->type() != QEvent::ToolTip)
        return false;
    const auto* help = static_cast<QHelpEvent*>(event);
    const QPoint at = Form.View.MapPointAt(help->pos());
    QStringList lines;
    // Without a map no train is drawn, so none is under the pointer.
    if (!Form.Frame.FrameBitmap.isNull()) {
        for (const int number : RamesAt(Form.Frame, Form.Sim, at.x(), at.y()))
            lines.append(QString::fromStdString(RameSummary(Form.Sim, number)));
    }
    // A tip still up from an earlier train is taken down here.
    if (lines.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(help->globalPos(), lines.join(QLatin1Char('\n')), Form.PaintBox1);
    // Even with no train hit the event ends here, so the map never handles it.
    return true;
}
