#pragma once

#include "line/LineFile.h"
#include "sim/LineFileSimulation.h"

#include <QString>
#include <QStringList>

namespace Mivel {

// Texts about a line file's train, naming its line, in the user's language.

// One line for a tooltip: "B3 · line Est – Ouest · segment 2 · inbound · x 120.00, y 331.20".
QString LineTrainSummary(const TFileLine& line, const TLineService& service, const QString& name,
                         const TLineTrain& train);

// The lines of the followed train's card: name, line, segment and direction;
// position; distance along the line; distance and time to the next station or
// terminus it heads for, any dwell left counted, at `speed` ticks per timer
// event.
QStringList LineTrainCard(const TFileLine& line, const TLineService& service, const QString& name,
                          const TLineTrain& train, int speed);

}  // namespace Mivel
