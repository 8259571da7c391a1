#pragma once

#include "linefile/LineFileReader.h"

#include <QString>

namespace Mivel {

// One line telling what is wrong in the line file at `path`, where, and what
// would be right: the file's path, then the place, a field's path or the line
// and column of a syntax error, then the sentence. For instance
// "t1.mivel.json: lines[0].trains: 120 is out of range; it must be a whole
// number from 1 to 99."
QString LineFileMessage(const TLineFileProblem& problem, const QString& path);

// One line telling that a program's own line file, `name`, fails the check
// any line file passes: a fault of the program, not of what it was given.
QString InternalLineFileFaultMessage(const TLineFileProblem& problem, const QString& name);

}  // namespace Mivel
