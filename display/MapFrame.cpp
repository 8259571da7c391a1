#include "display/MapFrame.h"

#include "display/FramePixels.h"
#include "display/FrameView.h"
#include "display/HitTest.h"
#include "display/TrainMarks.h"
#include "sim/Numeric.h"

#include <QPainter>
#include <QRectF>

#include <algorithm>
#include <utility>

namespace Mivel {

namespace {

bool HasBitmaps(const TMapFrame& frame)
{
    return !frame.MapBitmap.isNull() && !frame.FrameBitmap.isNull();
}

// Frame pixels per screen pixel, for marks of one size on screen.
double PixelRatio(const TMapFrame& frame)
{
    return frame.View.PixelRatio;
}

TRect Moved(const TRect& r, QPoint by)
{
    return {r.Left + by.x(), r.Top + by.y(), r.Right + by.x(), r.Bottom + by.y()};
}

// Where a line file's marks of train i go: in the map drawn whole at the
// view's scale, from which the map-pixel tables are rounded, and moved by
// `origin`, the part the frame shows.
TScreenMarkPixels ScreenMarks(const TMapFrame& frame, int i, QPoint origin)
{
    const TTrainMark& mark = frame.PlacedMarks[static_cast<std::size_t>(i)];
    TScreenMarkPixels pixels = ScreenMarkPixels(mark.X, mark.Y, mark.Dir, frame.FrameScale, PixelRatio(frame));
    if (origin.isNull())
        return pixels;
    pixels.DotCorner -= origin;
    pixels.Dot = Moved(pixels.Dot, -origin);
    pixels.Label -= origin;
    pixels.LabelBox = Moved(pixels.LabelBox, -origin);
    return pixels;
}

// A train's label, rendered once per train and scale, since shaping the text
// costs more than the rest of a train's drawing.
const QImage& LabelCell(TMapFrame& frame, int i)
{
    QImage& cell = frame.LabelCells[static_cast<std::size_t>(i)];
    if (cell.isNull()) {
        cell = RenderLabelCell(frame.Looks[static_cast<std::size_t>(i)].Name,
                               frame.Rules.ScreenMarks ? PixelRatio(frame) : frame.FrameScale);
        frame.CellSizes[static_cast<std::size_t>(i)] = cell.size();
    }
    return cell;
}

QSize LabelCellSize(TMapFrame& frame, int i)
{
    const QSize size = frame.CellSizes[static_cast<std::size_t>(i)];
    return size.isValid() ? size : LabelCell(frame, i).size();
}

// The label's rectangle in frame pixels, its cell at its top-left corner.
TRect LabelBox(const TMapFrame& frame, int i)
{
    return frame.Rules.ScreenMarks ? ScreenMarks(frame, i, frame.View.Origin).LabelBox
                                   : FrameArea(frame.View, frame.LabelRect[i]);
}

// The frame pixels the label's cell covers where its rectangle is; none
// out of the frame's view, whose label is then never rendered.
TRect CellArea(TMapFrame& frame, int i)
{
    const TRect label = LabelBox(frame, i);
    const TRect shown = IntersectRect(label, ImageArea(frame.ScaledMap));
    if (shown.IsEmpty())
        return {};
    const QSize cell = LabelCellSize(frame, i);
    return IntersectRect(Bounds(label.Left, label.Top, cell.width(), cell.height()), shown);
}

// What erasing a label restores and what its sending copies, as drawn now or
// before: its whole rectangle, or only its cell.
TRect LabelArea(const TMapFrame& frame, int i, bool old)
{
    if (frame.Rules.WholeLabels)
        return FrameArea(frame.View, old ? frame.OldLabelRect[i] : frame.LabelRect[i]);
    return old ? frame.OldCellRect[i] : frame.CellRect[i];
}

// The label, then the dot over it, at the frame's scale, where they fall in
// `clip` (frame pixels): the cell as CellRect now places it.
void DrawTrainIn(TMapFrame& frame, int i, const TRect& clip)
{
    const double scale = frame.FrameScale;
    const TRect cell = IntersectRect(frame.CellRect[i], clip);
    // Pixels are copied row by row rather than through a painter: a tick
    // draws thousands of small pieces, and a painter's set-up costs more.
    if (!cell.IsEmpty()) {
        const TRect label = LabelBox(frame, i);
        CopyPixels(frame.FrameBitmap, {cell.Left, cell.Top}, LabelCell(frame, i),
                   Bounds(cell.Left - label.Left, cell.Top - label.Top, cell.Width(), cell.Height()));
    }
    if (IntersectRect(FrameArea(frame.View, frame.DotRect[i]), ImageArea(frame.FrameBitmap)).IsEmpty())
        return;
    const QRgb fill = frame.Looks[static_cast<std::size_t>(i)].Fill;
    if (frame.Rules.ScreenMarks) {
        const TScreenMarkPixels pixels = ScreenMarks(frame, i, frame.View.Origin);
        frame.Sprites.Draw(frame.FrameBitmap, pixels.DotCorner, PixelRatio(frame), fill,
                           IntersectRect(pixels.Dot, clip));
    } else {
        DrawDotPicture(frame.FrameBitmap, frame.Dots.At(frame.DotRect[i], scale), fill, frame.View.Origin);
    }
}

void DrawTrain(TMapFrame& frame, int i)
{
    frame.CellRect[i] = CellArea(frame, i);
    DrawTrainIn(frame, i, ImageArea(frame.FrameBitmap));
}

// Where the tick puts the train's areas; the old ones are where it was drawn.
void PlaceTrain(TMapFrame& frame, const TTrainMark& mark)
{
    const int i = mark.Number;
    frame.PlacedMarks[static_cast<std::size_t>(i)] = mark;
    if (frame.Rules.ScreenMarks) {
        // The map pixels under the marks, for erasing and finding them.
        const TScreenMarkPixels pixels = ScreenMarks(frame, i, {});
        frame.DotRect[i] = ScaledOutward(pixels.Dot, 1 / frame.FrameScale);
        frame.LabelRect[i] = ScaledOutward(pixels.LabelBox, 1 / frame.FrameScale);
    } else {
        frame.DotRect[i] = TrainDotArea(mark.X, mark.Y);
        frame.LabelRect[i] = TrainLabelArea(mark.X, mark.Y, mark.Dir);
    }
    frame.Placed[static_cast<std::size_t>(i)] = true;
}

// Where the train is drawn now is what the next tick erases.
void MarkDrawn(TMapFrame& frame, int i)
{
    frame.OldDotRect[i] = frame.DotRect[i];
    frame.OldLabelRect[i] = frame.LabelRect[i];
    frame.OldCellRect[i] = frame.CellRect[i];
}

// Erases the train where the old areas put it and draws it where the new ones do.
void RedrawTrain(TMapFrame& frame, int i)
{
    RestoreFromMap(frame.FrameBitmap, frame.ScaledMap, FrameArea(frame.View, frame.OldDotRect[i]));
    RestoreFromMap(frame.FrameBitmap, frame.ScaledMap, LabelArea(frame, i, true));
    DrawTrain(frame, i);
}

// Erases and redraws the train as RedrawTrain does, but only where it falls
// in `clip`; its cell is where CellRect already puts it.
void RedrawTrainIn(TMapFrame& frame, int i, const TRect& clip)
{
    RestoreFromMap(frame.FrameBitmap, frame.ScaledMap, IntersectRect(FrameArea(frame.View, frame.OldDotRect[i]), clip));
    RestoreFromMap(frame.FrameBitmap, frame.ScaledMap, IntersectRect(LabelArea(frame, i, true), clip));
    DrawTrainIn(frame, i, clip);
}

// The map as the frame's view shows it, before any train is drawn: the
// whole map resampled at zoom 1, as it always was, and as set at the map's
// own size; otherwise the part in view, with what is drawn over the picture
// drawn again at the view's resolution.
QImage CleanView(TMapFrame& frame)
{
    const TFrameView& view = frame.View;
    if (view.Zoom == 1 && view.Origin.isNull() && (!frame.PaintOverMap || (view.Scale() == 1 && view.PixelRatio == 1)))
        return Resampled(frame.MapBitmap, view.Scale());
    const TRect shown = ShownMapArea(frame);
    const QSize size = FrameSize(view, {shown.Right, shown.Bottom});
    QImage clean = frame.Zoomable.View(view, size);
    if (frame.PaintOverMap) {
        QPainter painter(&clean);
        painter.translate(-view.Origin);
        painter.scale(view.Scale(), view.Scale());
        const QPointF corner = FrameToMap(view, {0, 0});
        frame.PaintOverMap(painter, QRectF(corner, FrameToMap(view, QPointF(size.width(), size.height()))),
                           view.ScreenScale());
    }
    return clean;
}

void SendToScreen(const TMapFrame& frame, const TScreen& screen, const TRect& pixels)
{
    const TRect shown = IntersectRect(pixels, FrameArea(frame.View, frame.Rules.Shown));
    // Zoomed in, the shown map reaches far beyond the frame.
    SendFramePixels(screen, frame.View.Zoom == 1 ? shown : IntersectRect(shown, ImageArea(frame.FrameBitmap)));
}

void DrawMarkedTrain(TMapFrame& frame, const TTrainMark& mark, const TScreen& screen)
{
    const int i = mark.Number;
    PlaceTrain(frame, mark);
    RedrawTrain(frame, i);
    SendToScreen(frame, screen, UnionRect(LabelArea(frame, i, true), LabelArea(frame, i, false)));
    SendToScreen(frame, screen, FrameArea(frame.View, UnionRect(frame.OldDotRect[i], frame.DotRect[i])));
    MarkDrawn(frame, i);
}

// A train taken off keeps no rectangles: should it come back, nothing of
// where it once stood is erased again. Nor its label: a day's trips each
// pass once, and their labels would pile up.
void TakeOff(TMapFrame& frame, int i)
{
    for (std::vector<TRect>* table : {&frame.DotRect, &frame.OldDotRect, &frame.LabelRect, &frame.OldLabelRect,
                                      &frame.CellRect, &frame.OldCellRect})
        (*table)[static_cast<std::size_t>(i)] = TRect{};
    frame.Placed[static_cast<std::size_t>(i)] = false;
    frame.LabelCells[static_cast<std::size_t>(i)] = QImage();
    frame.CellSizes[static_cast<std::size_t>(i)] = QSize();
}

// Calls `gone` for each train on the map that `marks` leave out, then notes
// the marked ones as those on the map.
template <typename TGone>
void TakeOffUnmarked(TMapFrame& frame, const std::vector<TTrainMark>& marks, const TGone& gone)
{
    frame.Marked.resize(frame.Placed.size());
    for (const TTrainMark& mark : marks)
        frame.Marked[static_cast<std::size_t>(mark.Number)] = true;
    for (const int i : frame.OnMap) {
        if (!frame.Marked[static_cast<std::size_t>(i)]) {
            gone(i);
            TakeOff(frame, i);
        }
    }
    frame.OnMap.clear();
    for (const TTrainMark& mark : marks) {
        frame.Marked[static_cast<std::size_t>(mark.Number)] = false;
        frame.OnMap.push_back(mark.Number);
    }
}

constexpr int TileSize = 8;

struct TTiles {
    int Columns = 0;
    int Rows = 0;
};

TTiles TilesOf(const QImage& image)
{
    return {(image.width() + TileSize - 1) / TileSize, (image.height() + TileSize - 1) / TileSize};
}

// The tiles `r` touches, cut to the grid: [left, right) and [top, bottom).
TRect TileSpan(const TRect& r, const TTiles& tiles)
{
    if (r.IsEmpty())
        return {};
    return IntersectRect({r.Left / TileSize - (r.Left % TileSize < 0 ? 1 : 0), r.Top / TileSize - (r.Top % TileSize < 0 ? 1 : 0),
                          (r.Right - 1) / TileSize + 1, (r.Bottom - 1) / TileSize + 1},
                         {0, 0, tiles.Columns, tiles.Rows});
}

// The frame pixels train i erases and draws this tick.
TRect TrainArea(const TMapFrame& frame, int i)
{
    return UnionRect(UnionRect(FrameArea(frame.View, frame.OldDotRect[i]), LabelArea(frame, i, true)),
                     UnionRect(FrameArea(frame.View, frame.DotRect[i]), LabelArea(frame, i, false)));
}

void NoteChanged(TMapFrame& frame, std::vector<TRect>& changed, int i)
{
    changed.push_back(UnionRect(FrameArea(frame.View, frame.OldDotRect[i]), LabelArea(frame, i, true)));
    changed.push_back(UnionRect(FrameArea(frame.View, frame.DotRect[i]), LabelArea(frame, i, false)));
}

// Only a line file's ticks draw sparingly, from what the tick before
// changed: the city line's need not keep it.
bool KeepsChanges(const TMapFrame& frame)
{
    return frame.Rules.ScreenMarks;
}

bool Unmoved(const TMapFrame& frame, const TTrainMark& mark)
{
    const auto i = static_cast<std::size_t>(mark.Number);
    const TTrainMark& placed = frame.PlacedMarks[i];
    return frame.Placed[i] && placed.X == mark.X && placed.Y == mark.Y && placed.Dir == mark.Dir;
}

bool ByIncreasingNumber(const std::vector<TTrainMark>& marks)
{
    return std::adjacent_find(marks.begin(), marks.end(), [](const TTrainMark& a, const TTrainMark& b) {
               return a.Number >= b.Number;
           }) == marks.end();
}

// Calls `run` with each rectangle of redrawn tiles in `area`, row by row of
// tiles, cut to `area`.
template <typename TRun>
void ForRedrawnIn(const TMapFrame& frame, const TTiles& tiles, const TRect& area, const TRun& run)
{
    const TRect span = TileSpan(area, tiles);
    for (int row = span.Top; row < span.Bottom; ++row) {
        const unsigned char* tile = frame.Redrawn.data() + static_cast<std::size_t>(row) * tiles.Columns;
        for (int column = span.Left; column < span.Right;) {
            if (!tile[column]) {
                ++column;
                continue;
            }
            const int first = column;
            while (column < span.Right && tile[column])
                ++column;
            run(IntersectRect({first * TileSize, row * TileSize, column * TileSize, (row + 1) * TileSize}, area));
        }
    }
}

void DrawInFull(TMapFrame& frame, const std::vector<TTrainMark>& marks, const TScreen& screen)
{
    std::vector<TRect> changed;
    TakeOffUnmarked(frame, marks, [&](int i) {
        const TRect dot = FrameArea(frame.View, frame.OldDotRect[i]);
        const TRect label = LabelArea(frame, i, true);
        RestoreFromMap(frame.FrameBitmap, frame.ScaledMap, dot);
        RestoreFromMap(frame.FrameBitmap, frame.ScaledMap, label);
        SendToScreen(frame, screen, label);
        SendToScreen(frame, screen, dot);
        if (KeepsChanges(frame))
            changed.push_back(UnionRect(dot, label));
    });
    for (const TTrainMark& mark : marks) {
        const bool changes = KeepsChanges(frame) && !Unmoved(frame, mark);
        DrawMarkedTrain(frame, mark, screen);
        if (changes)
            NoteChanged(frame, changed, mark.Number);
    }
    frame.Changed = std::move(changed);
}

// A tick of a frame of many trains, most of which stand still or move less
// than a map pixel: only the tiles where a train moved, came or went, this
// tick or the one before, can change, and only they are redrawn, by every
// train that covers them, in the tick's order; the frame is the same as
// redrawing every train.
void DrawSparingly(TMapFrame& frame, const std::vector<TTrainMark>& marks, const TScreen& screen)
{
    std::vector<TRect> changed;
    TakeOffUnmarked(frame, marks, [&](int i) {
        const TRect dot = FrameArea(frame.View, frame.OldDotRect[i]);
        const TRect label = LabelArea(frame, i, true);
        RestoreFromMap(frame.FrameBitmap, frame.ScaledMap, dot);
        RestoreFromMap(frame.FrameBitmap, frame.ScaledMap, label);
        changed.push_back(UnionRect(dot, label));
    });
    std::vector<bool> moved(marks.size());
    for (std::size_t k = 0; k < marks.size(); ++k) {
        const TTrainMark& mark = marks[k];
        if (Unmoved(frame, mark))
            continue;
        moved[k] = true;
        PlaceTrain(frame, mark);
        frame.CellRect[mark.Number] = CellArea(frame, mark.Number);
        NoteChanged(frame, changed, mark.Number);
    }
    const TTiles tiles = TilesOf(frame.FrameBitmap);
    frame.Redrawn.assign(static_cast<std::size_t>(tiles.Columns) * tiles.Rows, 0);
    for (const std::vector<TRect>* rects : {&frame.Changed, &changed})
        for (const TRect& r : *rects) {
            const TRect span = TileSpan(r, tiles);
            for (int row = span.Top; row < span.Bottom; ++row)
                std::fill_n(frame.Redrawn.begin() + static_cast<std::ptrdiff_t>(row) * tiles.Columns + span.Left,
                            span.Width(), 1);
        }
    for (std::size_t k = 0; k < marks.size(); ++k) {
        const int i = marks[k].Number;
        if (moved[k])
            RedrawTrain(frame, i);
        else
            ForRedrawnIn(frame, tiles, TrainArea(frame, i), [&](const TRect& clip) { RedrawTrainIn(frame, i, clip); });
        MarkDrawn(frame, i);
    }
    ForRedrawnIn(frame, tiles, ImageArea(frame.FrameBitmap), [&](const TRect& r) { SendToScreen(frame, screen, r); });
    frame.Changed = std::move(changed);
}

}  // namespace

void SendFramePixels(const TScreen& screen, const TRect& pixels)
{
    if (!pixels.IsEmpty() && screen.CopyToScreen)
        screen.CopyToScreen(pixels);
}

TMapFrame StartMapFrame(std::vector<TTrainLook> looks, const TFrameRules& rules)
{
    TMapFrame frame;
    frame.Rules = rules;
    const std::size_t count = looks.size();
    frame.Looks = std::move(looks);
    for (std::vector<TRect>* table : {&frame.DotRect, &frame.OldDotRect, &frame.LabelRect, &frame.OldLabelRect,
                                      &frame.CellRect, &frame.OldCellRect})
        table->assign(count, TRect{});
    frame.Placed.assign(count, false);
    frame.PlacedMarks.assign(count, TTrainMark{});
    frame.Marked.assign(count, false);
    frame.LabelCells.assign(count, QImage());
    frame.CellSizes.assign(count, QSize());
    return frame;
}

void InitRects(TMapFrame& frame, const TSimulation& sim)
{
    for (int i = 1; i <= TrainTableSize; ++i) {
        const int rx = static_cast<int>(Round(sim.Rames[i].X));
        const int ry = static_cast<int>(Round(sim.Rames[i].Y));
        frame.DotRect[i] = frame.OldDotRect[i] = Bounds(rx, ry, 3, 3);
        frame.LabelRect[i] = frame.OldLabelRect[i] = Bounds(rx - 40, ry - 17, LabelWidth, LabelHeight);
    }
    frame.Settled = false;
}

void SetMap(TMapFrame& frame, const QImage& map)
{
    // The map is an opaque background; one opaque format for all images
    // also makes every copy between them a plain pixel copy.
    frame.MapBitmap = map.format() == QImage::Format_RGB32 ? map : map.convertToFormat(QImage::Format_RGB32);
    frame.Zoomable = TMapPyramid(frame.MapBitmap);
    frame.PaintOverMap = {};
    frame.ScaledMap = CleanView(frame);
    frame.FrameBitmap = frame.ScaledMap;
    frame.Stale.clear();
    frame.Settled = false;
}

void ZoomFromPicture(TMapFrame& frame, const QImage& picture,
                     std::function<void(QPainter&, const QRectF&, double)> paintOver)
{
    frame.Zoomable = TMapPyramid(picture);
    frame.PaintOverMap = std::move(paintOver);
}

void ScaleFrame(TMapFrame& frame, double scale, double screenScale)
{
    ViewFrame(frame, {scale, 1, {}, scale / screenScale});
}

void ScaleFrame(TMapFrame& frame, double scale)
{
    ViewFrame(frame, {scale, 1, {}});
}

void ViewFrame(TMapFrame& frame, const TFrameView& view)
{
    if (view == frame.View)
        return;
    if (view.Scale() != frame.FrameScale || view.PixelRatio != frame.View.PixelRatio) {
        frame.LabelCells.assign(frame.LabelCells.size(), QImage());
        frame.CellSizes.assign(frame.CellSizes.size(), QSize());
    }
    frame.View = view;
    frame.FrameScale = view.Scale();
    if (frame.MapBitmap.isNull())
        return;
    frame.ScaledMap = CleanView(frame);
    frame.FrameBitmap = frame.ScaledMap;
    // Every train is drawn afresh where it is: a frame left behind has
    // nothing left to catch up.
    frame.Behind = false;
    frame.Stale.clear();
    frame.Settled = false;
    for (int i = 1; i < static_cast<int>(frame.Placed.size()); ++i) {
        if (frame.Placed[static_cast<std::size_t>(i)]) {
            if (frame.Rules.ScreenMarks)
                PlaceTrain(frame, frame.PlacedMarks[static_cast<std::size_t>(i)]);
            DrawTrain(frame, i);
            MarkDrawn(frame, i);
        }
    }
}

TRect ShownMapArea(const TMapFrame& frame)
{
    return IntersectRect(frame.Rules.Shown, ImageArea(frame.MapBitmap));
}

void ReleaseBitmaps(TMapFrame& frame)
{
    frame.MapBitmap = QImage();
    frame.Zoomable = TMapPyramid();
    frame.PaintOverMap = {};
    frame.ScaledMap = QImage();
    frame.FrameBitmap = QImage();
    frame.Stale.clear();
    frame.Settled = false;
}

void DrawRames(TMapFrame& frame, const std::vector<TTrainMark>& marks, const TScreen& screen)
{
    CatchUpFrame(frame);
    if (!HasBitmaps(frame))
        return;
    // The city line's few trains are drawn in full, as they always were.
    if (!frame.Rules.ScreenMarks)
        return DrawInFull(frame, marks, screen);
    // Tiles drawn alike two ticks running are so only in the same order.
    if (frame.Settled && ByIncreasingNumber(marks))
        DrawSparingly(frame, marks, screen);
    else
        DrawInFull(frame, marks, screen);
    frame.Settled = true;
}

void PlaceTrainsUnseen(TMapFrame& frame, const std::vector<TTrainMark>& marks)
{
    if (!HasBitmaps(frame))
        return;
    // Where the trains are drawn now is known only until they move on.
    if (!frame.Behind) {
        for (const int i : frame.OnMap) {
            frame.Stale.push_back(FrameArea(frame.View, frame.OldDotRect[i]));
            frame.Stale.push_back(LabelArea(frame, i, true));
        }
    }
    // What this tick changes, which the catching up draws as a tick drawn does.
    std::vector<TRect> changed;
    TakeOffUnmarked(frame, marks, [&](int i) {
        if (KeepsChanges(frame))
            changed.push_back(UnionRect(FrameArea(frame.View, frame.DotRect[i]), LabelArea(frame, i, false)));
    });
    for (const TTrainMark& mark : marks) {
        const bool changes = KeepsChanges(frame) && !Unmoved(frame, mark);
        MarkDrawn(frame, mark.Number);
        PlaceTrain(frame, mark);
        if (!frame.Rules.WholeLabels)
            frame.CellRect[mark.Number] = CellArea(frame, mark.Number);
        if (changes)
            NoteChanged(frame, changed, mark.Number);
    }
    frame.Changed = std::move(changed);
    frame.Behind = true;
    frame.Settled = false;
}

void CatchUpFrame(TMapFrame& frame, const TScreen& screen)
{
    if (!frame.Behind)
        return;
    frame.Behind = false;
    frame.Settled = false;
    std::vector<TRect> stale = std::exchange(frame.Stale, {});
    if (!HasBitmaps(frame))
        return;
    for (const TRect& area : stale) {
        RestoreFromMap(frame.FrameBitmap, frame.ScaledMap, area);
        SendToScreen(frame, screen, area);
    }
    // In the order the tick marked them, as drawing it would have.
    for (const int i : frame.OnMap) {
        RedrawTrain(frame, i);
        SendToScreen(frame, screen, LabelArea(frame, i, false));
        SendToScreen(frame, screen, FrameArea(frame.View, frame.DotRect[i]));
        MarkDrawn(frame, i);
    }
    // Kept for the next time the frame falls behind, to spare allocating it.
    stale.clear();
    frame.Stale = std::move(stale);
    // Drawn as its last tick drawn would have been.
    frame.Settled = true;
}

std::vector<int> TrainsDrawnAt(const TMapFrame& frame, int x, int y)
{
    std::vector<int> hits;
    for (int i = 1; i < static_cast<int>(frame.Placed.size()); ++i) {
        if (frame.Placed[static_cast<std::size_t>(i)] && (Covers(frame.DotRect[i], x, y) || Covers(frame.LabelRect[i], x, y)))
            hits.push_back(i);
    }
    return hits;
}

}  // namespace Mivel
