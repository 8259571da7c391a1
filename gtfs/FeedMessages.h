#pragma once

#include "gtfs/FeedProblem.h"
#include "gtfs/ImportNote.h"

#include <QString>
#include <QStringList>

#include <cstddef>

namespace Mivel {

// One line telling a problem of a feed in the user's language: the file and
// line where it is, "stop_times.txt:12: ", then what is wrong and what would
// be right.
QString FeedProblemMessage(const TFeedProblem& problem);

// The line that says how many problems were found beyond those told.
QString MoreProblemsMessage(std::size_t count);

// Every problem kept, a line each, then how many more there were.
QStringList FeedProblemMessages(const TFeedProblems& problems);

// One line telling what the import did of its own accord.
QString ImportNoteMessage(const TImportNote& note);

}  // namespace Mivel
