#pragma once

#include "display/DotPicture.h"
#include "display/DotSprites.h"
#include "display/FrameView.h"
#include "display/MapPyramid.h"
#include "display/Readouts.h"
#include "display/Rect.h"
#include "sim/Simulation.h"

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QRgb>
#include <QString>

#include <functional>
#include <vector>

namespace Mivel {

inline constexpr int PaintBoxWidth = 694;
inline constexpr int PaintBoxHeight = 579;
inline constexpr TRect PaintBoxArea{0, 0, PaintBoxWidth, PaintBoxHeight};

// A train as every frame marks it: its label's text and its dot's fill.
struct TTrainLook {
    QString Name;
    QRgb Fill = 0xffffffff;
};

// Where a running train stands this tick: its place rounded to map pixels,
// and its direction, which puts its label on one side or the other.
struct TTrainMark {
    int Number = 0;
    int X = 0;
    int Y = 0;
    int Dir = 1;
};

// How a frame draws what its model marks.
struct TFrameRules {
    // The city line's marks grow with its map, and its dots stand at a few
    // hundred places, each painted exactly once. A line file's keep one size
    // on screen at any scale (see ScreenMarkPixels), and its trains can stand
    // anywhere on a large map, so its dots are painted once for each quarter
    // of a frame pixel.
    bool ScreenMarks = false;
    // The city line erases and sends its labels' whole rectangles; a line
    // file only the cell each label drew, a third less to copy a tick.
    bool WholeLabels = true;
    // Map pixels the screen shows; what goes to it is cut to them.
    TRect Shown = PaintBoxArea;
};

// The clean map, the composited frame, and where each train was drawn,
// whatever model runs the trains. The frame is drawn at FrameScale frame
// pixels per map pixel; the rectangle tables, indexed by train number from
// 1, stay in map pixels. The images are null before a map is set and after
// release; nothing is drawn then.
struct TMapFrame {
    TFrameRules Rules;
    std::vector<TTrainLook> Looks;  // by train number; entry 0 unused
    QImage MapBitmap;    // as loaded, whatever the scale
    QImage ScaledMap;    // MapBitmap resampled to FrameScale; the same image at 1
    QImage FrameBitmap;  // shares ScaledMap's pixels until first drawn on
    TFrameView View;        // the part of the map the frame shows, and at what scale
    double FrameScale = 1;  // View's scale, frame pixels per map pixel
    // What a view other than the map's own size resamples, and paints over
    // it at its own resolution (map pixels, through the painter; the map
    // area in view; the view's screen pixels a map pixel).
    TMapPyramid Zoomable;
    std::function<void(QPainter&, const QRectF&, double)> PaintOverMap;
    std::vector<TRect> DotRect;
    std::vector<TRect> OldDotRect;
    std::vector<TRect> LabelRect;
    std::vector<TRect> OldLabelRect;
    // The frame pixels each label's cell covers, no more than its rectangle:
    // what a frame that keeps to the cells erases and sends.
    std::vector<TRect> CellRect;
    std::vector<TRect> OldCellRect;
    std::vector<bool> Placed;       // drawn, or placed unseen, and not taken off since
    // Where each train was placed last: marks of one size on screen are
    // placed afresh from it at another scale.
    std::vector<TTrainMark> PlacedMarks;
    // The placed trains in the order last marked, so that finding the ones
    // that left the map costs the trains on it, not every number.
    std::vector<int> OnMap;
    std::vector<bool> Marked;  // scratch for that search, all false between ticks
    std::vector<QImage> LabelCells;  // by train, at FrameScale; null until needed
    // Each cell's size once rendered, invalid before: placing thousands of
    // trains reads them, and reading each image's own would miss the cache.
    std::vector<QSize> CellSizes;
    // Set by PlaceTrainsUnseen: the tables have moved on without FrameBitmap,
    // which CatchUpFrame brings up to them.
    bool Behind = false;
    // The frame pixels the trains covered when the frame fell behind, the
    // only ones where it differs from the map: what catching up erases.
    std::vector<TRect> Stale;
    // What the last tick drawn redrew: the frame pixels of the trains that
    // moved, came or went, which the next tick redraws too, their
    // neighbours' pixels there included; elsewhere each pixel was drawn by
    // the very same steps two ticks running and stays as it is. Valid only
    // while Settled: the last tick was drawn in full or so, over a frame
    // drawn tick by tick.
    std::vector<TRect> Changed;
    bool Settled = false;
    std::vector<unsigned char> Redrawn;  // scratch: the tiles this tick redraws
    TDotPictures Dots;    // exact dots, by place
    TDotSprites Sprites;  // dots by quarter-pixel offset
};

// What a tick's drawing sends out: rectangles of FrameBitmap to copy to the
// screen (in frame pixels, already clipped to the shown area at the frame's
// scale, never empty), then the panel texts.
struct TScreen {
    std::function<void(const TRect&)> CopyToScreen;
    std::function<void(const TReadouts&)> ShowReadouts;
};

// Tells the screen about changed frame pixels, if any changed and it listens.
void SendFramePixels(const TScreen& screen, const TRect& pixels);

// A frame for trains marked with `looks` (entry 0 unused), with no map yet.
TMapFrame StartMapFrame(std::vector<TTrainLook> looks, const TFrameRules& rules);

// Sets the rectangle tables from the city line's trains' parked positions:
// the first drawing of each erases these areas.
void InitRects(TMapFrame& frame, const TSimulation& sim);

// Installs a loaded map and makes the frame its copy at the frame's scale.
void SetMap(TMapFrame& frame, const QImage& map);

// Shown at any other scale than one frame and one screen pixel a map pixel,
// or zoomed in, the frame resamples `picture`, the map without what is drawn
// on it, and has `paintOver` draw that at the view's resolution and screen
// scale, so that it stays sharp and keeps its size on screen. Without, it
// resamples the map as it was set.
void ZoomFromPicture(TMapFrame& frame, const QImage& picture,
                     std::function<void(QPainter&, const QRectF&, double)> paintOver);

// Shows the map through `view` from now on: the map resampled for it, and
// the placed trains redrawn where the tables put them, sending nothing to
// the screen, which needs a full repaint. The same view again does nothing.
// Trains out of view are not drawn.
void ViewFrame(TMapFrame& frame, const TFrameView& view);

// The map pixels the frame shows zoomed out: the map, cut to the rules'.
TRect ShownMapArea(const TMapFrame& frame);

// The whole map at `scale` (> 0) frame pixels per map pixel, shown at
// `screenScale` screen pixels per map pixel (without, a frame pixel is a
// screen pixel), through ViewFrame.
void ScaleFrame(TMapFrame& frame, double scale, double screenScale);
void ScaleFrame(TMapFrame& frame, double scale);

// Releases the images; later ticks and paints draw nothing.
void ReleaseBitmaps(TMapFrame& frame);

// The tick's drawing step: erases each placed train left unmarked (a train
// out of service) and takes it off, then erases and redraws each marked
// train in turn, sending the changed rectangles of each to the screen before
// the next. A frame left behind by PlaceTrainsUnseen is caught up first.
void DrawRames(TMapFrame& frame, const std::vector<TTrainMark>& marks, const TScreen& screen);

// The drawing step of a tick nobody sees: the tables move on as DrawRames
// moves them, and the pixels are left for CatchUpFrame; nothing is sent.
void PlaceTrainsUnseen(TMapFrame& frame, const std::vector<TTrainMark>& marks);

// Draws a frame left behind by PlaceTrainsUnseen, however many ticks ago,
// exactly as drawing every tick would have left it, and sends `screen` the
// rectangles that changed. Does nothing to a frame that is not behind.
// Drawing every tick leaves the map's pixels everywhere but under the areas
// the last tick erased and drew; so the last tick, drawn again over the
// clean map, gives the very same pixels, overlaps between trains included.
// The map is made clean again by erasing only where the trains stood when
// the frame fell behind, so that catching up costs the trains, not the map.
void CatchUpFrame(TMapFrame& frame, const TScreen& screen = {});

// The placed trains whose dot or label, as last drawn, covers map pixel
// (x, y), in increasing order.
std::vector<int> TrainsDrawnAt(const TMapFrame& frame, int x, int y);

}  // namespace Mivel
