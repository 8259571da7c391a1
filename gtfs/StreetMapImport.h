#pragma once

#include "gtfs/FeedImport.h"
#include "osm/StreetMap.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace Mivel {

// The street map under an import, read from an extract over the map's box
// and put in the map's pixels; or why the extract is refused.
struct TStreetMapImport {
    std::optional<TStreetMap> Map;  // none: refused
    QString Error;                  // one line that names the extract and why
    QStringList Notes;              // what the extract lacks, a line each
    bool CoversNoStation = false;   // none of the network's stations lies where it holds data
};

// `import` holds a line file and its fit. The messages name the extract
// `shownAs`, by default its path.
TStreetMapImport ImportStreetMap(const QString& extract, const TFeedImport& import, const QString& shownAs = {});

}  // namespace Mivel
