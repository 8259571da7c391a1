#pragma once

#include "display/Rect.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QString>

namespace Mivel {

// How a train is marked on a frame, whatever line it runs on: a dot of
// DotSize map pixels ringed in black, and its name in black on an opaque
// white cell inside a label rectangle of LabelWidth x LabelHeight.
inline constexpr int DotSize = 6;
inline constexpr int LabelWidth = 45;
inline constexpr int LabelHeight = 15;

// A train's dot and label areas in map pixels around its place rounded to
// (rx, ry): the label below right of it going out, above left coming back.
TRect TrainDotArea(int rx, int ry);
TRect TrainLabelArea(int rx, int ry, int dir);

// DejaVu Sans at 10 pixels: its cell is 11 pixels high, and the longest
// name, Rame19 or a three-letter code and two digits, fits the label.
QFont LabelFont();

// A train's label as TextOut leaves it: the text in black on an opaque white
// cell of its advance and the font's height, both enlarged by `scale`, the
// text drawn at that size rather than blown up. Format_RGB32.
QImage RenderLabelCell(const QString& text, double scale);

// The dot whose box starts `offset` frame pixels (each 0 to 1) right of and
// below a frame pixel's corner, at `scale` frame pixels per map pixel, over a
// transparent background: premultiplied ARGB, as large as the frame pixels
// the box touches. At scale 1 (offset 0) it is crisp, a one-pixel black
// outline of a 5 x 5 ellipse filled with `fill`; at other scales a black disc
// filling the box under a `fill` disc one map pixel inside it, smoothed.
QImage RenderDotSprite(const QColor& fill, double scale, QPointF offset);

}  // namespace Mivel
