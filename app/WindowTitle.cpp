#include "WindowTitle.h"

#include <QStringList>

QString MainWindowTitle(int ticksPerEvent, bool paused, bool muted)
{
    QStringList states;
    if (ticksPerEvent != 1)
        states.append(QStringLiteral("×%1").arg(ticksPerEvent));
    if (paused)
        states.append(QStringLiteral("paused"));
    if (muted)
        states.append(QStringLiteral("muted"));
    if (states.isEmpty())
        return QStringLiteral("Mivel");
    return QStringLiteral("Mivel — ") + states.join(QStringLiteral(", "));
}
