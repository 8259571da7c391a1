#pragma once

#include "display/Rect.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QString>

namespace Mivel {

// How the city line's trains are marked on a frame, growing with its map: a
// dot of DotSize map pixels ringed in black, and its name in black on an
// opaque white cell inside a label rectangle of LabelWidth x LabelHeight
// (screen pixels for a line file's, below).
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

// A line file's trains keep one size on screen at any scale, so that they
// stand out on a large map shown whole as on a small one looked at closely:
// a dot of ScreenDotSize screen pixels, wider than a line, its fill in its
// line's colour inside a white ring and a thin black edge, so that it shows
// on its own line too; the label as the city line's, in screen pixels.
inline constexpr double ScreenDotSize = 10;

// Where those marks go in frame pixels for a train at map pixel (rx, ry),
// with the map drawn at `frameScale` frame pixels per map pixel and
// `pixelRatio` frame pixels per screen pixel (the map-to-screen scale is
// their ratio). The label goes below right going out, above left coming back.
struct TScreenMarkPixels {
    QPointF DotCorner;  // the dot's box's top-left corner
    TRect Dot;          // the frame pixels the dot touches
    QPoint Label;       // the label cell's top-left corner
    TRect LabelBox;     // the label's LabelWidth x LabelHeight rectangle
};
TScreenMarkPixels ScreenMarkPixels(int rx, int ry, int dir, double frameScale, double pixelRatio);

// Such a dot whose box starts `offset` frame pixels (each 0 to 1) right of
// and below a frame pixel's corner, smoothed over a transparent background:
// premultiplied ARGB, as large as the frame pixels the box touches.
QImage RenderDotSprite(const QColor& fill, double pixelRatio, QPointF offset);

}  // namespace Mivel
