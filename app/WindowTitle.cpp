/*
 * Builds window titles by joining their parts with dashes; the main window's leaves out a file
 * name or state list that is empty, so no stray dash appears there.
 */
#include "app/WindowTitle.h"

#include <QCoreApplication>
#include <QStringList>

namespace Mivel {

QString MainWindowTitle(int ticksPerEvent, bool paused, bool muted, const QString& lineFile)
{
    QStringList states;
    // With 8 ticks per event, paused and no file, the states are joined first, giving "Mivel — ×8,
    // paused" in English.
    if (ticksPerEvent != 1)
        states.append(QStringLiteral("×%1").arg(ticksPerEvent));
    if (paused)
        states.append(QCoreApplication::translate("WindowTitle", "paused"));
    if (muted)
        states.append(QCoreApplication::translate("WindowTitle", "muted"));
    QStringList parts{QStringLiteral("Mivel")};
    if (!lineFile.isEmpty())
        parts.append(lineFile);
    if (!states.isEmpty())
        parts.append(states.join(QStringLiteral(", ")));
    return parts.join(QStringLiteral(" — "));
}

QString EditorWindowTitle(const QString& lineFile)
{
    return QStringList{QStringLiteral("Mivel"), lineFile, QCoreApplication::translate("WindowTitle", "editing")}.join(
        QStringLiteral(" — "));
}

}  // namespace Mivel
