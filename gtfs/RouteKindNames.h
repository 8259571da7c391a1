#pragma once

#include "gtfs/RouteKind.h"

#include <QString>

namespace Mivel {

// The kind's word in English, as --list prints it beside the feed's own
// columns.
const char* RouteKindWord(TRouteKind kind);
// The same word in the user's language.
QString RouteKindName(TRouteKind kind);

}  // namespace Mivel
