#include "tools/mapgen/Districts.h"

#include "tools/mapgen/CityPlan.h"
#include "tools/mapgen/MapPalette.h"
#include "tools/mapgen/PlanShapes.h"
#include "tools/mapgen/Random.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace Mivel {

namespace {

// How built-up the ground is, from 0 (fields) to 1 (old town).
class TDensity {
public:
    explicit TDensity(const TCityPlan& plan) : Plan(plan) {}

    double At(QPointF p) const
    {
        const QPointF d = p - Plan.Centre;
        double density =
            std::clamp(1.25 - std::hypot(d.x() / Plan.BuiltUpRadii.x(), d.y() / Plan.BuiltUpRadii.y()), 0.0, 1.0);
        for (const QPointF& centre : Plan.TownCentres) {
            const QPointF s = p - centre;
            const double nearness = std::exp(-QPointF::dotProduct(s, s) / (2.0 * 42.0 * 42.0));
            density = std::max(density, 0.62 * nearness);
        }
        return density;
    }

private:
    const TCityPlan& Plan;
};

// Street spacing of a grid: Base near the grid's origin, growing by Growth per
// pixel away from it, each gap varied by up to Jitter.
struct TSpacing {
    double Base = 12.0;
    double Growth = 0.0;
    double Jitter = 0.3;
};

std::vector<double> StreetOffsets(double from, double to, const TSpacing& spacing, TRandom& random)
{
    std::vector<double> offsets;
    const auto gap = [&](double at) {
        return (spacing.Base + spacing.Growth * std::abs(at)) * random.Uniform(1.0 - spacing.Jitter, 1.0 + spacing.Jitter);
    };
    // Walk out from 0 both ways, so the grid is densest at its origin, one
    // street past each end so the outermost blocks are whole.
    double at = 0.0;
    offsets.push_back(at);
    while (at > from)
        offsets.push_back(at -= gap(at));
    std::reverse(offsets.begin(), offsets.end());
    at = 0.0;
    while (at < to)
        offsets.push_back(at += gap(at));
    return offsets;
}

void DrawHouses(QPainter& painter, const QRectF& plot, TRandom& random)
{
    // A row of detached houses along each long side of the plot.
    const bool across = plot.width() >= plot.height();
    const double length = across ? plot.width() : plot.height();
    const double depth = across ? plot.height() : plot.width();
    if (length < 6.0 || depth < 5.0)
        return;
    painter.setBrush(QColor(MapPalette::House));
    const int rows = depth >= 11.0 ? 2 : 1;
    for (int row = 0; row < rows; ++row) {
        for (double at = 1.5; at + 3.0 < length; at += random.Uniform(4.5, 6.5)) {
            const double size = random.Uniform(2.4, 3.4);
            const double inset = row == 0 ? 1.2 : depth - 1.2 - size;
            const QPointF corner = across ? QPointF(plot.left() + at, plot.top() + inset)
                                          : QPointF(plot.left() + inset, plot.top() + at);
            painter.drawRect(QRectF(corner, QSizeF(size, size)));
        }
    }
}

void DrawPlot(QPainter& painter, const QRectF& cell, double density, TRandom& random)
{
    const double roll = random.Uniform(0.0, 1.0);
    painter.setPen(Qt::NoPen);

    if (density < 0.16) {
        // Open country: fields split by hedges, the odd copse.
        painter.setBrush(QColor(MapPalette::Hedge));
        painter.drawRect(cell);
        const QRgb field = roll < 0.1 ? MapPalette::Wood : roll < 0.55 ? MapPalette::Field : MapPalette::FieldAlt;
        painter.setBrush(QColor(field));
        painter.drawRect(cell.adjusted(0.8, 0.8, -0.8, -0.8));
        return;
    }

    const double street = density > 0.75 ? 0.7 : 1.0;
    const QRectF plot = cell.adjusted(street, street, -street, -street);
    if (plot.width() < 1.0 || plot.height() < 1.0)
        return;

    if (density < 0.42) {
        if (roll < 0.08) {
            painter.setBrush(QColor(MapPalette::Park));
        } else if (roll < 0.18) {
            painter.setBrush(QColor(MapPalette::Industry));
        } else {
            painter.setBrush(QColor(MapPalette::Garden));
            painter.drawRect(plot);
            DrawHouses(painter, plot, random);
            return;
        }
        painter.drawRect(plot);
        return;
    }

    if (roll < 0.05) {
        painter.setBrush(QColor(MapPalette::Park));
        painter.drawRect(plot);
        return;
    }
    if (roll < 0.09) {
        painter.setBrush(QColor(MapPalette::Plaza));
        painter.drawRect(plot);
        return;
    }
    painter.setBrush(QColor(density > 0.75 ? MapPalette::DenseBlock : MapPalette::Block));
    painter.drawRect(plot);
    // Larger blocks keep an open courtyard.
    const double yard = std::min(plot.width(), plot.height()) > 13.0 ? 3.5 : 0.0;
    if (yard > 0.0) {
        painter.setBrush(QColor(MapPalette::Courtyard));
        painter.drawRect(plot.adjusted(yard, yard, -yard, -yard));
    }
}

// Fills area with a grid of blocks, turned by angle (degrees) around origin.
void DrawGrid(QPainter& painter, const QPainterPath& area, QPointF origin, double angle, const TSpacing& along,
              const TSpacing& across, const TDensity& density, TRandom& random)
{
    QTransform toMap;
    toMap.translate(origin.x(), origin.y());
    toMap.rotate(angle);
    const QRectF visible = area.boundingRect() & QRectF(0.0, 0.0, painter.device()->width(), painter.device()->height());
    const QRectF local = toMap.inverted().mapRect(visible);

    const std::vector<double> us = StreetOffsets(local.left(), local.right(), along, random);
    const std::vector<double> vs = StreetOffsets(local.top(), local.bottom(), across, random);

    painter.save();
    painter.setClipPath(area);
    painter.fillPath(area, QColor(MapPalette::Street));
    painter.setTransform(toMap);
    for (std::size_t i = 0; i + 1 < us.size(); ++i) {
        for (std::size_t j = 0; j + 1 < vs.size();) {
            // Some blocks run on past a side street.
            const std::size_t span = j + 2 < vs.size() && random.Chance(0.22) ? 2 : 1;
            const QRectF cell(QPointF(us[i], vs[j]), QPointF(us[i + 1], vs[j + span]));
            j += span;
            if (!visible.intersects(toMap.mapRect(cell)))
                continue;
            const double noise = random.Uniform(-0.07, 0.07);
            DrawPlot(painter, cell, density.At(toMap.map(cell.center())) + noise, random);
        }
    }
    painter.restore();
}

QPainterPath Polygon(const QPolygonF& points)
{
    QPainterPath path;
    path.addPolygon(points);
    path.closeSubpath();
    return path;
}

}  // namespace

void DrawDistricts(QPainter& painter, const TCityPlan& plan, TRandom& random)
{
    const TDensity density(plan);
    QPainterPath oldTown;
    oldTown.addEllipse(plan.Centre, plan.OldTownRadii.x(), plan.OldTownRadii.y());

    // Between two neighbouring avenues the streets run along the bisector
    // and across it, widening outwards.
    QList<QPainterPath> quarters;
    const qsizetype count = plan.Avenues.size();
    for (qsizetype i = 0; i < count; ++i) {
        const QPolygonF& first = plan.Avenues[i];
        const QPolygonF& second = plan.Avenues[(i + 1) % count];
        QPolygonF outline{plan.Centre};
        outline << first;
        for (auto p = second.crbegin(); p != second.crend(); ++p)
            outline << *p;
        const QPainterPath quarter = Polygon(outline).subtracted(oldTown);
        quarters << quarter;

        const QPointF a = first.back() - plan.Centre;
        const QPointF b = second.back() - plan.Centre;
        const QPointF bisector = a / std::hypot(a.x(), a.y()) + b / std::hypot(b.x(), b.y());
        const double angle = std::atan2(bisector.y(), bisector.x()) / Degree;
        DrawGrid(painter, quarter, plan.Centre, angle + random.Uniform(-6.0, 6.0), {14.0, 0.055, 0.3},
                 {17.0, 0.03, 0.35}, density, random);
    }

    // The old town: small blocks, each of its few wards on a grid of its own,
    // the wards meeting at the main square.
    constexpr int Wards = 5;
    std::array<double, Wards + 1> edges{};
    const double firstWard = random.Uniform(0.0, 360.0);
    for (int ward = 0; ward < Wards; ++ward)
        edges[ward] = firstWard + 360.0 * ward / Wards + random.Uniform(-12.0, 12.0);
    edges[Wards] = edges[0] + 360.0;
    for (int ward = 0; ward < Wards; ++ward) {
        QPolygonF outline{plan.Centre};
        for (double angle = edges[ward]; angle < edges[ward + 1]; angle += 8.0)
            outline << plan.Centre + 200.0 * QPointF(std::cos(angle * Degree), std::sin(angle * Degree));
        outline << plan.Centre + 200.0 * QPointF(std::cos(edges[ward + 1] * Degree), std::sin(edges[ward + 1] * Degree));
        const QPainterPath wardArea = Polygon(outline).intersected(oldTown);
        quarters << wardArea;
        DrawGrid(painter, wardArea, plan.Centre, random.Uniform(0.0, 90.0), {11.0, 0.0, 0.35}, {9.0, 0.0, 0.4},
                 density, random);
    }

    // Streets along the edges of the quarters, so no block is cut off by a seam.
    painter.setPen(QPen(QColor(MapPalette::Street), 2.0));
    painter.setBrush(Qt::NoBrush);
    for (const QPainterPath& quarter : quarters)
        painter.drawPath(quarter);
    painter.drawPath(oldTown);
    painter.setBrush(QColor(MapPalette::Plaza));
    painter.drawEllipse(plan.Centre, 7.0, 6.0);
}

}  // namespace Mivel
