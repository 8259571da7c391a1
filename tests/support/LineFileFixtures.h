#pragma once

#include <QByteArray>
#include <QColor>
#include <QSize>
#include <QString>

#include <string>

namespace Mivel {

// Writes `bytes` to `dir`/`name` and gives its path.
std::string WriteTestFile(const QString& dir, const QString& name, const QByteArray& bytes);

// Writes a picture of one colour in `format` ("PNG", "JPEG", "BMP") to
// `dir`/`name` and gives its path.
std::string WriteTestPicture(const QString& dir, const QString& name, QSize size, const char* format,
                             QColor colour = QColor(40, 120, 200));

// A line file over a plain 100 x 80 map (or what `map` gives instead) with
// one line named "L1"; `line` holds the line's other fields.
std::string OneLineFile(const std::string& line, const std::string& map = R"("size": [100, 80])");

// A line file over a plain 100 x 80 map with `lines`, the text of its lines.
std::string FileOfLines(const std::string& lines);

// Two vertices well inside the 100 x 80 map, as the fields of a line.
inline const std::string TwoVertices = R"("vertices": [[10, 10], [90, 70]])";

}  // namespace Mivel
