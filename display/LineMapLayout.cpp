#include "display/LineMapLayout.h"

#include "display/SegmentInBox.h"
#include "display/StationNamePlacement.h"
#include "display/TrainMarks.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <utility>

namespace Mivel {

namespace {

constexpr double PathWidth = 4;
constexpr double StationRadius = 3.5;  // to the middle of its ring
constexpr double RingWidth = 2;
constexpr double Halo = 1.5;           // white around each letter of a name
// Antialiasing reaches a little beyond a shape's own outline.
constexpr double Smoothing = 1;
// The longest piece of a segment whose area is told apart.
constexpr double PieceLength = 48;

QColor ColourOf(const TFileLine& line)
{
    return QColor::fromRgb(0xff000000u | line.Colour);
}

QPointF PointOf(const TMapPoint& vertex)
{
    return {vertex.X, vertex.Y};
}

QRectF Around(const QRectF& box, double margin)
{
    return box.adjusted(-margin, -margin, margin, margin);
}

QRectF StationBox(QPointF at)
{
    const double outer = StationRadius + RingWidth / 2;
    return {at.x() - outer, at.y() - outer, 2 * outer, 2 * outer};
}

// The segments of a path, the closing one of a loop last.
std::vector<QLineF> Segments(const TLineMapLayout::TPath& path)
{
    std::vector<QLineF> segments;
    const QPolygonF& points = path.Points;
    for (qsizetype k = 0; k + 1 < points.size(); ++k)
        segments.emplace_back(points[k], points[k + 1]);
    if (path.Loop && !points.isEmpty())
        segments.emplace_back(points.back(), points.front());
    return segments;
}

// What the stroke through `points` covers.
QRectF StrokeArea(std::initializer_list<QPointF> points)
{
    double left = points.begin()->x(), right = left, top = points.begin()->y(), bottom = top;
    for (const QPointF& point : points) {
        left = std::min(left, point.x());
        right = std::max(right, point.x());
        top = std::min(top, point.y());
        bottom = std::max(bottom, point.y());
    }
    return Around(QRectF(QPointF(left, top), QPointF(right, bottom)), PathWidth / 2 + Smoothing);
}

// What the stroke of a whole path covers.
QRectF StrokeArea(const QPolygonF& points)
{
    QRectF area = StrokeArea({points.front()});
    for (const QPointF& point : points)
        area |= StrokeArea({point});
    return area;
}

// A segment's stroke, piece by piece: a long one across the map would
// otherwise count its whole box.
void AddSegment(QPointF a, QPointF b, std::vector<QRectF>& areas)
{
    const int pieces = std::max(1, static_cast<int>(std::ceil(QLineF(a, b).length() / PieceLength)));
    QPointF from = a;
    for (int i = 1; i <= pieces; ++i) {
        const QPointF to = i == pieces ? b : a + (b - a) * (static_cast<double>(i) / pieces);
        areas.push_back(StrokeArea({from, to}));
        from = to;
    }
}

// The segments from vertex `first` to vertex `last`, and the one that
// closes a loop when `closing`.
void AddSegments(const QPolygonF& points, qsizetype first, qsizetype last, bool closing, std::vector<QRectF>& areas)
{
    if (points.size() == 1)
        areas.push_back(StrokeArea({points.front()}));
    for (qsizetype k = first; k < last; ++k)
        AddSegment(points[k], points[k + 1], areas);
    if (closing && points.size() > 1)
        AddSegment(points.back(), points.front(), areas);
}

// The stretches of the segment from `a` to `b` within any of `reaches`, as
// fractions of it, in order, those that meet made one.
std::vector<std::pair<double, double>> StretchesInside(QPointF a, QPointF b, const std::vector<QRectF>& reaches)
{
    std::vector<std::pair<double, double>> stretches;
    for (const QRectF& reach : reaches)
        if (const auto inside = SegmentInBox(QLineF(a, b), reach))
            stretches.push_back(*inside);
    std::sort(stretches.begin(), stretches.end());
    std::vector<std::pair<double, double>> joined;
    for (const auto& stretch : stretches) {
        if (!joined.empty() && stretch.first <= joined.back().second)
            joined.back().second = std::max(joined.back().second, stretch.second);
        else
            joined.push_back(stretch);
    }
    return joined;
}

// What of a path reaches into `reaches`: runs of its segments, each cut
// where it leaves them, as the subpaths of one path, so that a long path is
// not stroked whole for a few small areas and what the runs share is
// painted once. Nothing when the whole path lies inside, to be stroked as
// it is. The runs keep every join inside; they start and end only where a
// segment is cut.
std::optional<QPainterPath> RunsInside(const TLineMapLayout::TPath& path, const std::vector<QRectF>& reaches)
{
    const QPolygonF& points = path.Points;
    const qsizetype count = points.size();
    const qsizetype segments = path.Loop ? count : count - 1;
    std::vector<std::vector<std::pair<double, double>>> parts;
    bool whole = true;
    for (qsizetype k = 0; k < segments; ++k) {
        parts.push_back(StretchesInside(points[k], points[(k + 1) % count], reaches));
        whole = whole && parts.back().size() == 1 && parts.back().front() == std::pair(0.0, 1.0);
    }
    if (whole)
        return std::nullopt;
    // Round a loop, from a segment whose start is cut off, so that no join
    // inside is lost where the runs begin.
    qsizetype start = 0;
    if (path.Loop)
        while (!parts[static_cast<std::size_t>(start)].empty() && parts[static_cast<std::size_t>(start)].front().first == 0)
            ++start;
    QPainterPath runs;
    QPolygonF run;
    const auto close = [&runs, &run] {
        if (run.size() >= 2)
            runs.addPolygon(run);
        run.clear();
    };
    for (qsizetype i = 0; i < segments; ++i) {
        const qsizetype k = (start + i) % segments;
        const QPointF a = points[k];
        const QPointF b = points[(k + 1) % count];
        if (parts[static_cast<std::size_t>(k)].empty())
            close();
        for (const auto& [enter, leave] : parts[static_cast<std::size_t>(k)]) {
            if (run.isEmpty() || enter > 0) {
                close();
                run << (enter == 0 ? a : a + (b - a) * enter);
            }
            run << (leave == 1 ? b : a + (b - a) * leave);
            if (leave < 1)
                close();
        }
    }
    close();
    return runs;
}

void PaintPath(QPainter& painter, const TLineMapLayout::TPath& path, const std::vector<QRectF>& areas)
{
    // Cut a few frame pixels beyond the stroke's reach, so that no cut end
    // shows inside the areas.
    const double margin = PathWidth / 2 + Smoothing + 2 / painter.transform().m11();
    std::vector<QRectF> reaches;
    for (const QRectF& area : areas)
        reaches.push_back(Around(area, margin));
    painter.setPen(QPen(path.Colour, PathWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (const std::optional<QPainterPath> runs = RunsInside(path, reaches))
        painter.drawPath(*runs);
    else if (path.Loop)
        painter.drawPolygon(path.Points);
    else
        painter.drawPolyline(path.Points);
}

bool Meets(const QRectF& part, const std::vector<QRectF>& areas)
{
    return std::any_of(areas.begin(), areas.end(), [&part](const QRectF& area) { return part.intersects(area); });
}

// The name in black, the labels' font, with a thin white halo that keeps it
// readable over the map and the paths.
void PaintName(QPainter& painter, const TLineMapLayout::TName& name, const QFont& font)
{
    QPainterPath outline;
    outline.addText(name.Baseline, font, name.Text);
    painter.strokePath(outline, QPen(Qt::white, 2 * Halo, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(name.Baseline, name.Text);
}

// The segments of a path that changed from `before` to `after`: those of
// the vertices that moved, came or went.
void ChangedStretch(const TLineMapLayout::TPath& before, const TLineMapLayout::TPath& after,
                    std::vector<QRectF>& areas)
{
    const QPolygonF& a = before.Points;
    const QPolygonF& b = after.Points;
    if (before.Loop != after.Loop || before.Colour != after.Colour) {
        AddSegments(a, 0, a.size() - 1, before.Loop, areas);
        AddSegments(b, 0, b.size() - 1, after.Loop, areas);
        return;
    }
    qsizetype prefix = 0;
    while (prefix < a.size() && prefix < b.size() && a[prefix] == b[prefix])
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < a.size() - prefix && suffix < b.size() - prefix && a[a.size() - 1 - suffix] == b[b.size() - 1 - suffix])
        ++suffix;
    for (const QPolygonF* points : {&a, &b}) {
        const qsizetype first = std::max<qsizetype>(prefix - 1, 0);
        const qsizetype last = std::min(points->size() - suffix, points->size() - 1);
        AddSegments(*points, first, last, after.Loop && (first == 0 || last == points->size() - 1), areas);
    }
}

// Adds the areas of the parts of `from` that `to` lacks, as many times as
// they are lacking.
template <typename Part>
void Lacking(const std::vector<Part>& from, const std::vector<Part>& to, std::vector<QRectF>& areas)
{
    std::vector<bool> matched(to.size(), false);
    for (const Part& part : from) {
        bool found = false;
        for (std::size_t i = 0; i < to.size() && !found; ++i) {
            if (!matched[i] && to[i] == part) {
                matched[i] = true;
                found = true;
            }
        }
        if (!found)
            areas.push_back(part.Area);
    }
}

}  // namespace

TLineMapLayout LayOutLineMap(const TLineFile& file, QSize mapSize)
{
    TLineMapLayout layout;
    // Paths first, so that no path crosses a station or a name.
    TNameObstacles obstacles{{}, PathWidth / 2 + 1, {}};
    for (const TFileLine& line : file.Lines) {
        if (!line.Draw || line.Vertices.empty())
            continue;
        TLineMapLayout::TPath& path = layout.Paths.emplace_back();
        for (const TMapPoint& vertex : line.Vertices)
            path.Points << PointOf(vertex);
        path.Loop = line.Loop;
        path.Colour = ColourOf(line);
        path.Area = StrokeArea(path.Points);
        for (const QLineF& segment : Segments(path))
            obstacles.Segments.push_back(segment);
    }
    for (const TFileLine& line : file.Lines) {
        if (!line.Draw)
            continue;
        for (const TStation& station : line.Stations) {
            const QPointF at = PointOf(line.Vertices[static_cast<std::size_t>(station.Vertex)]);
            layout.Stations.push_back({at, ColourOf(line), Around(StationBox(at), Smoothing)});
            obstacles.Boxes.push_back(StationBox(at));
        }
    }

    const QFont font = LabelFont();
    const QFontMetricsF metrics(font);
    const QRectF area(0, 0, mapSize.width(), mapSize.height());
    // Lines that share a station, one name at one place, show the name once.
    std::vector<std::pair<QString, QPointF>> named;
    for (const TFileLine& line : file.Lines) {
        if (!line.Draw)
            continue;
        for (const TStation& station : line.Stations) {
            const QString name = QString::fromStdString(station.Name);
            const QRectF box = StationBox(PointOf(line.Vertices[static_cast<std::size_t>(station.Vertex)]));
            if (std::find(named.begin(), named.end(), std::pair(name, box.center())) != named.end())
                continue;
            named.emplace_back(name, box.center());
            const QSizeF size(metrics.horizontalAdvance(name) + 2 * Halo, metrics.height() + 2 * Halo);
            const QRectF place = PlaceStationName(box.center(), box.width() / 2, size, area, obstacles);
            const QPointF baseline(place.left() + Halo, place.top() + Halo + metrics.ascent());
            // The halo's stroke and the glyphs may reach past the advance.
            const QRectF drawn = metrics.boundingRect(name).translated(baseline) | place;
            layout.Names.push_back({name, baseline, Around(drawn, Halo + Smoothing)});
            obstacles.Boxes.push_back(place);
        }
    }
    return layout;
}

void PaintLineMap(QPainter& painter, const TLineMapLayout& layout, const std::vector<QRectF>& areas)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    for (const TLineMapLayout::TPath& path : layout.Paths)
        if (Meets(path.Area, areas))
            PaintPath(painter, path, areas);
    painter.setBrush(Qt::white);
    for (const TLineMapLayout::TDot& dot : layout.Stations) {
        if (!Meets(dot.Area, areas))
            continue;
        painter.setPen(QPen(dot.Colour, RingWidth));
        painter.drawEllipse(dot.At, StationRadius, StationRadius);
    }
    const QFont font = LabelFont();
    for (const TLineMapLayout::TName& name : layout.Names)
        if (Meets(name.Area, areas))
            PaintName(painter, name, font);
}

std::vector<QRectF> ChangedAreas(const TLineMapLayout& before, const TLineMapLayout& after)
{
    std::vector<QRectF> areas;
    const std::size_t paths = std::max(before.Paths.size(), after.Paths.size());
    for (std::size_t i = 0; i < paths; ++i) {
        if (i >= before.Paths.size()) {
            const TLineMapLayout::TPath& path = after.Paths[i];
            AddSegments(path.Points, 0, path.Points.size() - 1, path.Loop, areas);
        } else if (i >= after.Paths.size()) {
            const TLineMapLayout::TPath& path = before.Paths[i];
            AddSegments(path.Points, 0, path.Points.size() - 1, path.Loop, areas);
        } else if (!(before.Paths[i] == after.Paths[i]))
            ChangedStretch(before.Paths[i], after.Paths[i], areas);
    }
    Lacking(before.Stations, after.Stations, areas);
    Lacking(after.Stations, before.Stations, areas);
    Lacking(before.Names, after.Names, areas);
    Lacking(after.Names, before.Names, areas);
    return areas;
}

}  // namespace Mivel
