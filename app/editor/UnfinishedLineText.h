#pragma once

#include "edit/FileEdits.h"

#include <QString>

namespace Mivel {

// What an unfinished line lacks, in the editor's words rather than the
// reader's: "Line 1 needs at least two vertices: click the map to add them."
// Lines are counted from 1, as the panel lists them.
QString UnfinishedLineText(const TUnfinishedLine& line);

}  // namespace Mivel
