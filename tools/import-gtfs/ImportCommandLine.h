#pragma once

#include "gtfs/FeedImport.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace Mivel {

// What the command line asks of the import.
struct TImportCommand {
    QString Feed;
    QString Output;  // the line file to write; empty with List
    bool List = false;
    QString Osm;  // the OpenStreetMap extract the map is drawn from; empty: the plain map
    TImportOptions Options;
};

// The outcome of reading the command line. When ExitCode is set, the
// program prints Output on stdout and Error on stderr and ends with that
// status, having read no feed.
struct TImportCommandLine {
    TImportCommand Command;
    std::optional<int> ExitCode;
    QString Output;
    QString Error;  // one line
};

// Reads the arguments, program name first, in the language of the
// translations installed.
TImportCommandLine ParseImportCommandLine(const QStringList& arguments);

}  // namespace Mivel
