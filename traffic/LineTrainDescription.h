#pragma once

#include "line/LineFile.h"
#include "sim/LineFileSimulation.h"

#include <QString>
#include <QStringList>

#include <cstdint>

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

// The same of a trip's train standing as `state` says: the tooltip adds the
// trip's name; the card says, after its name and place, the next stop and
// the time it is due there, then the terminus. `clock` is the time of day at
// tick 0, in hundredths of a second.
QString TripTrainSummary(const TFileLine& line, const TLineService& service, const QString& name, std::uint32_t trip,
                         const TTripState& state);
QStringList TripTrainCard(const TFileLine& line, const TLineService& service, const QString& name, std::uint32_t trip,
                          const TTripState& state, const TTripHeading& heading, std::int64_t clock);

}  // namespace Mivel
