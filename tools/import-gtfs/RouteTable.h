#pragma once

#include "gtfs/FeedImport.h"

#include <QString>

namespace Mivel {

// The routes as a table in columns, a route a row, under a line that names
// the day whose trips are counted.
QString RouteTableText(const TRouteList& list);

}  // namespace Mivel
