#pragma once

#include <QFont>
#include <QPoint>
#include <QSize>
#include <QString>

class QPaintDevice;
class QPainter;

namespace Mivel {

// The clock over the map: its text, a line or two, black in a white box
// with a thin black edge, to be read over any picture. The window's clock
// and the trace tool's frames draw it alike.

// From the map's corner, as the followed train's card keeps.
constexpr int ClockFaceMargin = 8;

// On `device`, whose resolution the text's size depends on.
QSize ClockFaceSize(const QString& text, const QFont& font, const QPaintDevice* device);
// The box with its top left at `at`.
void DrawClockFace(QPainter& painter, QPoint at, const QString& text, const QFont& font);

}  // namespace Mivel
