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
#include <map>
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

// Those sizes in map pixels, for a map shown at `scale` screen pixels a map
// pixel: the lines, marks and names keep their size on screen.
struct TSizes {
    double Path = PathWidth;
    double Radius = StationRadius;
    double Ring = RingWidth;
    double HaloWidth = Halo;
    double AntialiasReach = Smoothing;
};

TSizes SizesAt(double scale)
{
    if (scale == 1)
        return {};
    return {PathWidth / scale, StationRadius / scale, RingWidth / scale, Halo / scale, Smoothing / scale};
}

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


// A point as a key that lines meeting there share.
using TPointKey = std::pair<double, double>;

TPointKey KeyOf(QPointF point)
{
    return {point.x(), point.y()};
}

// Where drawn lines run along one segment between the same two vertices:
// for each such segment, the lines along it in file order; and for each
// vertex, how many lines share a segment at it, at most.
struct TBundles {
    double Spacing = 0;  // lines along one segment are drawn side by side, this far apart
    std::map<std::pair<TPointKey, TPointKey>, std::vector<std::size_t>> Lines;
    std::map<TPointKey, std::size_t> Widest;

    static std::pair<TPointKey, TPointKey> SegmentKey(QPointF a, QPointF b)
    {
        return std::minmax(KeyOf(a), KeyOf(b));
    }

    // How far line `line`'s stroke lies to the left of the segment from
    // the smaller key to the larger, in map pixels.
    double Offset(QPointF a, QPointF b, std::size_t line) const
    {
        const auto found = Lines.find(SegmentKey(a, b));
        if (found == Lines.end() || found->second.size() < 2)
            return 0;
        const std::vector<std::size_t>& lines = found->second;
        const auto slot = static_cast<double>(std::find(lines.begin(), lines.end(), line) - lines.begin());
        return (slot - static_cast<double>(lines.size() - 1) / 2) * Spacing;
    }
};

TBundles FindBundles(const TLineFile& file, const TSizes& sizes)
{
    TBundles bundles;
    bundles.Spacing = sizes.Path;
    for (std::size_t l = 0; l < file.Lines.size(); ++l) {
        const TFileLine& line = file.Lines[l];
        if (!line.Draw)
            continue;
        const std::size_t count = line.Vertices.size();
        const std::size_t segments = line.Loop ? count : count - 1;
        for (std::size_t k = 0; k < segments && count > 1; ++k) {
            std::vector<std::size_t>& lines = bundles.Lines[TBundles::SegmentKey(
                PointOf(line.Vertices[k]), PointOf(line.Vertices[(k + 1) % count]))];
            if (std::find(lines.begin(), lines.end(), l) == lines.end())
                lines.push_back(l);
        }
    }
    for (const auto& [segment, lines] : bundles.Lines)
        for (const TPointKey& end : {segment.first, segment.second})
            bundles.Widest[end] = std::max(bundles.Widest[end], lines.size());
    return bundles;
}

// The offset of the segment from `a` to `b` as a vector, for line `line`.
QPointF OffsetVector(const TBundles& bundles, QPointF a, QPointF b, std::size_t line)
{
    const double offset = bundles.Offset(a, b, line);
    if (offset == 0)
        return {};
    const auto [from, to] = TBundles::SegmentKey(a, b);
    const QPointF along(to.first - from.first, to.second - from.second);
    const double length = std::hypot(along.x(), along.y());
    if (length == 0)
        return {};
    return QPointF(along.y(), -along.x()) * (offset / length);
}

// Line `line`'s path, each segment moved aside where it shares a bundle:
// corners joined where both sides move alike, a short step where a line
// joins or leaves a bundle.
QPolygonF BundledPath(const TFileLine& line, std::size_t index, const TBundles& bundles)
{
    QPolygonF points;
    for (const TMapPoint& vertex : line.Vertices)
        points << PointOf(vertex);
    const qsizetype count = points.size();
    const qsizetype segments = line.Loop ? count : count - 1;
    std::vector<QPointF> moves;
    bool any = false;
    for (qsizetype k = 0; k < segments; ++k) {
        moves.push_back(OffsetVector(bundles, points[k], points[(k + 1) % count], index));
        any = any || !moves.back().isNull();
    }
    if (!any)
        return points;
    QPolygonF bundled;
    for (qsizetype k = 0; k < count; ++k) {
        const bool hasIn = line.Loop || k > 0;
        const bool hasOut = line.Loop || k + 1 < count;
        const QPointF in = hasIn ? moves[static_cast<std::size_t>((k + segments - 1) % segments)] : QPointF();
        const QPointF out = hasOut ? moves[static_cast<std::size_t>(k % segments)] : QPointF();
        if (!hasIn || !hasOut || in == out) {
            bundled << points[k] + (hasOut ? out : in);
            continue;
        }
        // Where the two moved segments meet, when they turn little.
        const QLineF before(points[(k + count - 1) % count] + in, points[k] + in);
        const QLineF after(points[k] + out, points[(k + 1) % count] + out);
        QPointF meet;
        const bool same = QLineF(in, QPointF()).length() == QLineF(out, QPointF()).length();
        if (same && before.intersects(after, &meet) != QLineF::NoIntersection
            && QLineF(meet, points[k]).length() <= 2 * QLineF(in, QPointF()).length())
            bundled << meet;
        else
            bundled << points[k] + in << points[k] + out;
    }
    return bundled;
}

// Stations of one name closer than this are one place.
constexpr double SamePlace = 6;
constexpr QRgb InterchangeRing = 0xff404040;

QRectF DotBox(QPointF at, double radius, const TSizes& sizes)
{
    const double outer = radius + sizes.Ring / 2;
    return {at.x() - outer, at.y() - outer, 2 * outer, 2 * outer};
}

// A named place on the map and the dots that mark it.
struct TMarkedPlace {
    QString Name;
    QPointF Centre;
    double Radius = 0;  // of the mark, to the middle of its ring
    double Spread = 0;  // from the centre to the farthest of its stops
    int Rank = 0;
    std::vector<TLineMapLayout::TDot> Dots;
    std::vector<std::size_t> Lines;
};

// One line's station as the file gives it.
struct TStop {
    QString Name;
    QPointF At;
    std::size_t Line = 0;
    bool Terminus = false;
};

// The places of the drawn lines' stations, in the order their first
// station comes in the file. A place of one station, or of one line's
// stations at one point, keeps its line's dots; any other is one mark
// round all its stations, ringed in dark grey where lines meet.
std::vector<TMarkedPlace> MarkedPlaces(const TLineFile& file, const TBundles& bundles, const TSizes& sizes)
{
    std::vector<std::vector<TStop>> groups;
    for (std::size_t l = 0; l < file.Lines.size(); ++l) {
        const TFileLine& line = file.Lines[l];
        if (!line.Draw)
            continue;
        for (std::size_t k = 0; k < line.Stations.size(); ++k) {
            const TStation& station = line.Stations[k];
            const TStop stop{QString::fromStdString(station.Name),
                             PointOf(line.Vertices[static_cast<std::size_t>(station.Vertex)]), l,
                             !line.Loop && (k == 0 || k + 1 == line.Stations.size())};
            const auto same = std::find_if(groups.begin(), groups.end(), [&stop](const std::vector<TStop>& group) {
                return group.front().Name == stop.Name
                       && std::any_of(group.begin(), group.end(), [&stop](const TStop& other) {
                              return QLineF(other.At, stop.At).length() <= SamePlace;
                          });
            });
            if (same == groups.end())
                groups.push_back({stop});
            else
                same->push_back(stop);
        }
    }
    std::vector<TMarkedPlace> places;
    for (const std::vector<TStop>& group : groups) {
        TMarkedPlace& place = places.emplace_back();
        place.Name = group.front().Name;
        std::vector<std::size_t> lines;
        QPointF low = group.front().At;
        QPointF high = low;
        bool terminus = false;
        for (const TStop& stop : group) {
            lines.push_back(stop.Line);
            low = QPointF(std::min(low.x(), stop.At.x()), std::min(low.y(), stop.At.y()));
            high = QPointF(std::max(high.x(), stop.At.x()), std::max(high.y(), stop.At.y()));
            terminus = terminus || stop.Terminus;
        }
        std::sort(lines.begin(), lines.end());
        lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
        const bool onePoint = low == high;
        place.Centre = (low + high) / 2;
        place.Radius = sizes.Radius;
        if (lines.size() == 1 && onePoint) {
            const QColor colour = ColourOf(file.Lines[lines.front()]);
            for (const TStop& stop : group)
                place.Dots.push_back(
                    {stop.At, sizes.Radius, colour, Around(DotBox(stop.At, sizes.Radius, sizes), sizes.AntialiasReach)});
        } else {
            // Round every stop and the lines drawn side by side through it.
            double spread = 0;
            for (const TStop& stop : group) {
                const auto widest = bundles.Widest.find(KeyOf(stop.At));
                const double across = widest == bundles.Widest.end()
                                          ? 0
                                          : static_cast<double>(widest->second - 1) * bundles.Spacing / 2;
                spread = std::max(spread, QLineF(place.Centre, stop.At).length() + across);
                place.Spread = std::max(place.Spread, QLineF(place.Centre, stop.At).length());
            }
            place.Radius = sizes.Radius + spread;
            const QColor colour = lines.size() > 1 ? QColor::fromRgb(InterchangeRing) : ColourOf(file.Lines[lines.front()]);
            place.Dots.push_back(
                {place.Centre, place.Radius, colour, Around(DotBox(place.Centre, place.Radius, sizes), sizes.AntialiasReach)});
        }
        // Interchanges first, the more lines the sooner, then termini.
        place.Rank = lines.size() > 1 ? static_cast<int>(lines.size()) + 1 : terminus ? 1 : 0;
        place.Lines = std::move(lines);
    }
    return places;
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
QRectF StrokeArea(std::initializer_list<QPointF> points, const TSizes& sizes)
{
    double left = points.begin()->x(), right = left, top = points.begin()->y(), bottom = top;
    for (const QPointF& point : points) {
        left = std::min(left, point.x());
        right = std::max(right, point.x());
        top = std::min(top, point.y());
        bottom = std::max(bottom, point.y());
    }
    return Around(QRectF(QPointF(left, top), QPointF(right, bottom)), sizes.Path / 2 + sizes.AntialiasReach);
}

// What the stroke of a whole path covers.
QRectF StrokeArea(const QPolygonF& points, const TSizes& sizes)
{
    QRectF area = StrokeArea({points.front()}, sizes);
    for (const QPointF& point : points)
        area |= StrokeArea({point}, sizes);
    return area;
}

// A segment's stroke, piece by piece: a long one across the map would
// otherwise count its whole box.
void AddSegment(QPointF a, QPointF b, const TSizes& sizes, std::vector<QRectF>& areas)
{
    const int pieces = std::max(1, static_cast<int>(std::ceil(QLineF(a, b).length() / PieceLength)));
    QPointF from = a;
    for (int i = 1; i <= pieces; ++i) {
        const QPointF to = i == pieces ? b : a + (b - a) * (static_cast<double>(i) / pieces);
        areas.push_back(StrokeArea({from, to}, sizes));
        from = to;
    }
}

// The segments from vertex `first` to vertex `last`, and the one that
// closes a loop when `closing`.
void AddSegments(const QPolygonF& points, qsizetype first, qsizetype last, bool closing, const TSizes& sizes,
                 std::vector<QRectF>& areas)
{
    if (points.size() == 1)
        areas.push_back(StrokeArea({points.front()}, sizes));
    for (qsizetype k = first; k < last; ++k)
        AddSegment(points[k], points[k + 1], sizes, areas);
    if (closing && points.size() > 1)
        AddSegment(points.back(), points.front(), sizes, areas);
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

void PaintPath(QPainter& painter, const TLineMapLayout::TPath& path, const TSizes& sizes, const std::vector<QRectF>& areas)
{
    // Cut a few frame pixels beyond the stroke's reach, so that no cut end
    // shows inside the areas.
    const double margin = sizes.Path / 2 + sizes.AntialiasReach + 2 / painter.transform().m11();
    std::vector<QRectF> reaches;
    for (const QRectF& area : areas)
        reaches.push_back(Around(area, margin));
    painter.setPen(QPen(path.Colour, sizes.Path, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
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
// readable over the map and the paths; at `scale` screen pixels a map
// pixel, at the font's size on screen.
void PaintName(QPainter& painter, const TLineMapLayout::TName& name, const QFont& font, double scale)
{
    if (scale != 1) {
        painter.save();
        painter.translate(name.Baseline);
        painter.scale(1 / scale, 1 / scale);
        PaintName(painter, {name.Text, {}, {}}, font, 1);
        painter.restore();
        return;
    }
    QPainterPath outline;
    outline.addText(name.Baseline, font, name.Text);
    painter.strokePath(outline, QPen(Qt::white, 2 * Halo, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(name.Baseline, name.Text);
}

// The segments of a path that changed from `before` to `after`: those of
// the vertices that moved, came or went.
void ChangedStretch(const TLineMapLayout::TPath& before, const TLineMapLayout::TPath& after, const TSizes& sizes,
                    std::vector<QRectF>& areas)
{
    const QPolygonF& a = before.Points;
    const QPolygonF& b = after.Points;
    if (before.Loop != after.Loop || before.Colour != after.Colour) {
        AddSegments(a, 0, a.size() - 1, before.Loop, sizes, areas);
        AddSegments(b, 0, b.size() - 1, after.Loop, sizes, areas);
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
        AddSegments(*points, first, last, after.Loop && (first == 0 || last == points->size() - 1), sizes, areas);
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

std::vector<TStationPlace> StationPlaces(const TLineFile& file)
{
    std::vector<TStationPlace> places;
    const TSizes sizes;
    for (TMarkedPlace& place : MarkedPlaces(file, FindBundles(file, sizes), sizes))
        places.push_back({place.Name, place.Centre, place.Radius + RingWidth / 2, place.Spread, std::move(place.Lines)});
    return places;
}

TLineMapLayout LayOutLineMap(const TLineFile& file, QSize mapSize, double scale)
{
    TLineMapLayout layout;
    layout.Scale = scale;
    const TSizes sizes = SizesAt(scale);
    std::vector<QLineF> segments;
    const TBundles bundles = FindBundles(file, sizes);
    for (std::size_t l = 0; l < file.Lines.size(); ++l) {
        const TFileLine& line = file.Lines[l];
        if (!line.Draw || line.Vertices.empty())
            continue;
        TLineMapLayout::TPath& path = layout.Paths.emplace_back();
        path.Points = BundledPath(line, l, bundles);
        path.Loop = line.Loop;
        path.Colour = ColourOf(line);
        path.Area = StrokeArea(path.Points, sizes);
        for (const QLineF& segment : Segments(path))
            segments.push_back(segment);
    }

    const std::vector<TMarkedPlace> places = MarkedPlaces(file, bundles, sizes);
    std::vector<QRectF> marks;
    for (const TMarkedPlace& place : places) {
        for (const TLineMapLayout::TDot& dot : place.Dots) {
            layout.Stations.push_back(dot);
            marks.push_back(DotBox(dot.At, dot.Radius, sizes));
        }
    }

    const QFont font = LabelFont();
    const QFontMetricsF metrics(font);
    std::vector<TNameRequest> requests;
    for (const TMarkedPlace& place : places) {
        const QSizeF size(metrics.horizontalAdvance(place.Name) + 2 * Halo, metrics.height() + 2 * Halo);
        requests.push_back({place.Centre, place.Radius + sizes.Ring / 2, size, place.Rank});
    }
    // Paths are kept clear of, so that no path crosses a name.
    const std::vector<std::optional<QRectF>> named =
        PlaceStationNames(requests, marks, segments, PathWidth / 2 + 1, QRectF(0, 0, mapSize.width(), mapSize.height()), scale);
    for (std::size_t i = 0; i < places.size(); ++i) {
        if (!named[i])
            continue;
        const QString& name = places[i].Name;
        const QRectF& place = *named[i];
        const QPointF baseline(place.left() + sizes.HaloWidth, place.top() + sizes.HaloWidth + metrics.ascent() / scale);
        // The halo's stroke and the glyphs may reach past the advance.
        const QRectF glyphs = metrics.boundingRect(name);
        const QRectF drawn =
            QRectF(glyphs.topLeft() / scale, glyphs.size() / scale).translated(baseline) | place;
        layout.Names.push_back({name, baseline, Around(drawn, sizes.HaloWidth + sizes.AntialiasReach)});
    }
    return layout;
}

void PaintLineMap(QPainter& painter, const TLineMapLayout& layout, const std::vector<QRectF>& areas)
{
    const TSizes sizes = SizesAt(layout.Scale);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    for (const TLineMapLayout::TPath& path : layout.Paths)
        if (Meets(path.Area, areas))
            PaintPath(painter, path, sizes, areas);
    painter.setBrush(Qt::white);
    for (const TLineMapLayout::TDot& dot : layout.Stations) {
        if (!Meets(dot.Area, areas))
            continue;
        painter.setPen(QPen(dot.Colour, sizes.Ring));
        painter.drawEllipse(dot.At, dot.Radius, dot.Radius);
    }
    const QFont font = LabelFont();
    for (const TLineMapLayout::TName& name : layout.Names)
        if (Meets(name.Area, areas))
            PaintName(painter, name, font, layout.Scale);
}

std::vector<QRectF> ChangedAreas(const TLineMapLayout& before, const TLineMapLayout& after)
{
    const TSizes sizes = SizesAt(after.Scale);
    std::vector<QRectF> areas;
    const std::size_t paths = std::max(before.Paths.size(), after.Paths.size());
    for (std::size_t i = 0; i < paths; ++i) {
        if (i >= before.Paths.size()) {
            const TLineMapLayout::TPath& path = after.Paths[i];
            AddSegments(path.Points, 0, path.Points.size() - 1, path.Loop, sizes, areas);
        } else if (i >= after.Paths.size()) {
            const TLineMapLayout::TPath& path = before.Paths[i];
            AddSegments(path.Points, 0, path.Points.size() - 1, path.Loop, sizes, areas);
        } else if (!(before.Paths[i] == after.Paths[i]))
            ChangedStretch(before.Paths[i], after.Paths[i], sizes, areas);
    }
    Lacking(before.Stations, after.Stations, areas);
    Lacking(after.Stations, before.Stations, areas);
    Lacking(before.Names, after.Names, areas);
    Lacking(after.Names, before.Names, areas);
    return areas;
}

}  // namespace Mivel
