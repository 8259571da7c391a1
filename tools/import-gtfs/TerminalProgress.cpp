/*
 * Turns the share read into text that starts with a carriage return, so each write lands over the
 * last.
 */
#include "tools/import-gtfs/TerminalProgress.h"

#include <algorithm>
#include <cmath>

namespace Mivel {

QString TTerminalProgress::Update(double share, long long elapsedMs)
{
    if (!Terminal || elapsedMs < QuietMs)
        return {};
    // Rounding down holds 100 back until the share reaches 1: 0.999 shows 99.
    const int percent = static_cast<int>(std::floor(std::clamp(share, 0.0, 1.0) * 100));
    if (percent == Shown)
        return {};
    Shown = percent;
    const QString line = tr("Importing… %1 %").arg(percent);
    // The width never shrinks, so the padding covers what a longer line left.
    LineWidth = std::max(LineWidth, static_cast<int>(line.size()));
    return QLatin1Char('\r') + line.leftJustified(LineWidth);
}

QString TTerminalProgress::Finish()
{
    if (Shown < 0)
        return {};
    Shown = -1;
    return QLatin1Char('\r') + QString(LineWidth, QLatin1Char(' ')) + QLatin1Char('\r');
}

}  // namespace Mivel
