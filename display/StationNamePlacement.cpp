#include "display/StationNamePlacement.h"

#include "display/SegmentInBox.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <numeric>

namespace Mivel {

namespace {

// What is taken on the map, by square cells, so that a name is checked
// only against what lies near it.
class TTakenGrid {
public:
    TTakenGrid(const QRectF& map, double cell)
        : Origin(map.topLeft()), Cell(cell), Columns(CellCount(map.width())), Rows(CellCount(map.height())),
          Cells(static_cast<std::size_t>(Columns) * static_cast<std::size_t>(Rows))
    {
    }

    void AddBox(const QRectF& box) { Add(box, static_cast<int>(Boxes.size())); Boxes.push_back(box); }

    void AddSegment(const QLineF& segment)
    {
        Add(QRectF(segment.p1(), segment.p2()).normalized(), -1 - static_cast<int>(Segments.size()));
        Segments.push_back(segment);
    }

    // What lies in the cells `area` meets.
    TNameObstacles Near(const QRectF& area, double clearance) const
    {
        TNameObstacles near{{}, clearance, {}};
        std::vector<int> seen;
        ForCells(area, [&](std::size_t cell) { seen.insert(seen.end(), Cells[cell].begin(), Cells[cell].end()); });
        std::sort(seen.begin(), seen.end());
        seen.erase(std::unique(seen.begin(), seen.end()), seen.end());
        for (const int item : seen) {
            if (item >= 0)
                near.Boxes.push_back(Boxes[static_cast<std::size_t>(item)]);
            else
                near.Segments.push_back(Segments[static_cast<std::size_t>(-1 - item)]);
        }
        return near;
    }

private:
    int CellCount(double length) const { return std::max(1, static_cast<int>(std::ceil(length / Cell))); }

    int Clamped(double at, int count) const
    {
        return std::clamp(static_cast<int>(std::floor(at / Cell)), 0, count - 1);
    }

    template <typename Visit>
    void ForCells(const QRectF& area, Visit visit) const
    {
        const int left = Clamped(area.left() - Origin.x(), Columns);
        const int right = Clamped(area.right() - Origin.x(), Columns);
        const int top = Clamped(area.top() - Origin.y(), Rows);
        const int bottom = Clamped(area.bottom() - Origin.y(), Rows);
        for (int row = top; row <= bottom; ++row)
            for (int column = left; column <= right; ++column)
                visit(static_cast<std::size_t>(row) * static_cast<std::size_t>(Columns) + static_cast<std::size_t>(column));
    }

    // A segment is filed in every cell of its box: segments of a path are
    // short beside the map, and a long one costs only a few extra checks.
    void Add(const QRectF& area, int item)
    {
        ForCells(area, [&](std::size_t cell) { Cells[cell].push_back(item); });
    }

    QPointF Origin;
    double Cell;
    int Columns;
    int Rows;
    std::vector<std::vector<int>> Cells;  // boxes by index, segments as -1 - index
    std::vector<QRectF> Boxes;
    std::vector<QLineF> Segments;
};

QRectF Scaled(const QRectF& box, double scale)
{
    return {box.x() * scale, box.y() * scale, box.width() * scale, box.height() * scale};
}

}  // namespace

bool IsClear(const QRectF& name, const TNameObstacles& obstacles)
{
    const QRectF clearance = name.adjusted(-obstacles.SegmentClearance, -obstacles.SegmentClearance,
                                           obstacles.SegmentClearance, obstacles.SegmentClearance);
    return std::none_of(obstacles.Segments.begin(), obstacles.Segments.end(),
                        [&](const QLineF& segment) { return SegmentInBox(segment, clearance).has_value(); })
           && std::none_of(obstacles.Boxes.begin(), obstacles.Boxes.end(),
                           [&](const QRectF& box) { return box.intersects(name); });
}

QRectF PlaceStationName(QPointF station, double radius, QSizeF size, const QRectF& map,
                        const TNameObstacles& obstacles)
{
    const double x = station.x();
    const double y = station.y();
    const double w = size.width();
    const double h = size.height();
    const double gap = radius + 2;
    const double corner = gap * std::numbers::sqrt2 / 2;  // the same gap at 45 degrees
    const std::array<QPointF, 8> topLefts{
        QPointF(x + gap, y - h / 2),
        QPointF(x - gap - w, y - h / 2),
        QPointF(x - w / 2, y - gap - h),
        QPointF(x - w / 2, y + gap),
        QPointF(x + corner, y - corner - h),
        QPointF(x + corner, y + corner),
        QPointF(x - corner - w, y - corner - h),
        QPointF(x - corner - w, y + corner),
    };
    std::optional<QRectF> firstOnMap;
    for (const QPointF& topLeft : topLefts) {
        const QRectF place(topLeft, size);
        if (!map.contains(place))
            continue;
        if (IsClear(place, obstacles))
            return place;
        if (!firstOnMap)
            firstOnMap = place;
    }
    return firstOnMap.value_or(QRectF(topLefts.front(), size));
}

std::vector<std::optional<QRectF>> PlaceStationNames(const std::vector<TNameRequest>& names,
                                                     const std::vector<QRectF>& marks,
                                                     const std::vector<QLineF>& segments, double clearance,
                                                     const QRectF& map, double scale)
{
    // Placed in screen pixels at that scale, so that the gaps and the
    // clearance are the same on screen at every scale.
    const QRectF screen = Scaled(map, scale);
    double largest = 0;
    for (const TNameRequest& name : names)
        largest = std::max({largest, name.Size.width(), name.Size.height()});
    // Cells of a name or more, and no more than 256 a side on a large view.
    TTakenGrid taken(screen, std::max({64.0, largest, screen.width() / 256, screen.height() / 256}));
    for (const QRectF& mark : marks)
        taken.AddBox(Scaled(mark, scale));
    for (const QLineF& segment : segments)
        taken.AddSegment(QLineF(segment.p1() * scale, segment.p2() * scale));

    std::vector<std::size_t> order(names.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&names](std::size_t a, std::size_t b) { return names[a].Rank > names[b].Rank; });
    std::vector<std::optional<QRectF>> places(names.size());
    for (const std::size_t i : order) {
        const TNameRequest& name = names[i];
        const QPointF station = name.Station * scale;
        const double radius = name.Radius * scale;
        const double reach = radius + 2 + std::max(name.Size.width(), name.Size.height()) + clearance;
        TNameObstacles near =
            taken.Near(QRectF(station - QPointF(reach, reach), station + QPointF(reach, reach)), clearance);
        QRectF place = PlaceStationName(station, radius, name.Size, screen, near);
        if (!screen.contains(place) || !IsClear(place, near)) {
            near.Segments.clear();
            place = PlaceStationName(station, radius, name.Size, screen, near);
            if (!screen.contains(place) || !IsClear(place, near))
                continue;
        }
        taken.AddBox(place);
        places[i] = QRectF(place.topLeft() / scale, place.size() / scale);
    }
    return places;
}

}  // namespace Mivel
