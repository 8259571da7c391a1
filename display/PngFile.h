#pragma once

class QImage;
class QSaveFile;

namespace Mivel {

// Writes `image` as PNG into `file`, open for writing, and commits it. The
// picture is encoded in memory first, so that a failing write, on a full
// disk say, is told by the file with its reason (errorString()) rather than
// by the PNG writer. False when encoding or writing fails; a failed encoding
// leaves the file with no error. Uncommitted, the file is discarded when it
// is destroyed, and nothing stands under its final name.
bool WritePng(const QImage& image, QSaveFile& file);

}  // namespace Mivel
