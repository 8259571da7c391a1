#include "display/chart/ChartPainter.h"

#include "display/SelectionRing.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace Mivel {

namespace {

const QColor Background(Qt::white);
const QColor GridColour(236, 236, 236);
const QColor StationColour(168, 168, 168);
const QColor TextColour(80, 80, 80);

constexpr double TraceWidth = 2;
constexpr double FollowedWidth = 4;
constexpr double LabelGap = 4;        // between a name or a time and its line
constexpr double TimeSpacing = 90;    // the least room between two times

// The times shown: the first step, in seconds, that leaves them room.
double TimeStep(const TChartGeometry& geometry)
{
    static constexpr double Steps[] = {1,   2,    5,    10,   15,    30,    60,    120,   300,
                                       600, 900,  1800, 3600, 7200,  10800, 21600, 43200, 86400};
    const double pixelsPerSecond = geometry.TicksPerSecond / geometry.TicksPerColumn;
    for (const double step : Steps)
        if (step * pixelsPerSecond >= TimeSpacing * geometry.Scale)
            return step;
    const double day = Steps[std::size(Steps) - 1];
    return day * std::ceil(TimeSpacing * geometry.Scale / (day * pixelsPerSecond));
}

void DrawTimes(QPainter& painter, const TChartGeometry& geometry, int fromX, int toX)
{
    const QFont font = ChartFont(geometry.Scale);
    const QFontMetricsF metrics(font);
    const double step = TimeStep(geometry) * geometry.TicksPerSecond;
    const QRect& plot = geometry.Plot;
    const double gap = LabelGap * geometry.Scale;
    const int line = std::max(1, static_cast<int>(std::lround(geometry.Scale)));
    // A time's label runs right of its line: those of lines left of the
    // columns drawn may reach into them.
    const double reach = metrics.horizontalAdvance(QStringLiteral("00:00:00")) + gap;
    const double first = std::max(0.0, std::ceil(geometry.TickAt(fromX - reach) / step));
    painter.setFont(font);
    for (double k = first;; ++k) {
        const double x = std::floor(geometry.X(k * step));
        if (x >= toX)
            break;
        painter.fillRect(QRectF(x, plot.top(), line, plot.height()), GridColour);
        painter.fillRect(QRectF(x, plot.bottom() + 1, line, gap), StationColour);
        painter.setPen(TextColour);
        painter.drawText(QPointF(x + gap, plot.bottom() + 1 + gap / 2 + metrics.ascent()),
                         ChartTimeText(k * step / geometry.TicksPerSecond));
    }
}

void DrawStations(QPainter& painter, const TChartGeometry& geometry, const TChartLine& line, int fromX, int toX)
{
    const int thickness = std::max(1, static_cast<int>(std::lround(geometry.Scale)));
    const int left = std::max(fromX, geometry.Plot.left());
    const int right = std::min(toX, geometry.Plot.left() + geometry.Plot.width());
    for (const TChartStop& stop : line.Stops) {
        const int y = static_cast<int>(std::floor(geometry.Y(stop.Along))) - (thickness - 1) / 2;
        painter.fillRect(QRect(left, y, right - left, thickness), StationColour);
    }
}

// One piece of a trace: a path, or a dot for a piece of one point.
void DrawPiece(QPainter& painter, const QPolygonF& piece)
{
    if (piece.size() == 1) {
        painter.drawPoint(piece.front());
        return;
    }
    QPainterPath path(piece.front());
    for (qsizetype i = 1; i < piece.size(); ++i)
        path.lineTo(piece[i]);
    painter.drawPath(path);
}

void DrawTrace(QPainter& painter, const TChartGeometry& geometry, const std::deque<TChartPoint>& points, int fromX,
               int toX)
{
    // From the last point left of the columns, the first whose trace may
    // reach into them, to the first point right of them; a wide pen's end
    // reaches into them from further.
    const double reach = FollowedWidth * geometry.Scale;
    const double fromTick = geometry.TickAt(fromX - reach);
    auto at = std::lower_bound(points.begin(), points.end(), fromTick,
                               [](const TChartPoint& point, double tick) { return point.Tick < tick; });
    if (at != points.begin())
        --at;
    QPolygonF piece;
    for (; at != points.end(); ++at) {
        if (!at->Joined && !piece.isEmpty()) {
            DrawPiece(painter, piece);
            piece.clear();
        }
        piece.append(QPointF(geometry.X(static_cast<double>(at->Tick)), geometry.Y(at->Along)));
        if (piece.back().x() > toX + reach)
            break;
    }
    if (!piece.isEmpty())
        DrawPiece(painter, piece);
}

}  // namespace

QFont ChartFont(double scale)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(static_cast<int>(std::lround(11 * scale)));
    return font;
}

QString ChartTimeText(double seconds)
{
    const auto whole = static_cast<long long>(std::floor(seconds + 1e-6));
    const long long hours = whole / 3600;
    const long long minutes = whole / 60 % 60;
    const QString secondsText = QStringLiteral("%1").arg(whole % 60, 2, 10, QLatin1Char('0'));
    if (hours > 0)
        return QStringLiteral("%1:%2:%3").arg(hours).arg(minutes, 2, 10, QLatin1Char('0')).arg(secondsText);
    return QStringLiteral("%1:%2").arg(minutes).arg(secondsText);
}

void DrawChart(QPainter& painter, const TChartGeometry& geometry, const TChartScene& scene)
{
    DrawChartNames(painter, geometry, scene.Line);
    DrawChartBand(painter, geometry, scene, geometry.Plot.left(), geometry.Size.width());
}

void DrawChartNames(QPainter& painter, const TChartGeometry& geometry, const TChartLine& line)
{
    const QRect& plot = geometry.Plot;
    painter.fillRect(QRect(0, 0, plot.left(), geometry.Size.height()), Background);
    const QFont font = ChartFont(geometry.Scale);
    const QFontMetricsF metrics(font);
    const double gap = LabelGap * geometry.Scale;
    const double room = plot.left() - 2 * gap;
    const int thickness = std::max(1, static_cast<int>(std::lround(geometry.Scale)));
    painter.setFont(font);
    painter.setPen(TextColour);
    double below = -1e9;  // where the last name drawn ends, so that names never overlap
    for (const TChartStop& stop : line.Stops) {
        const double y = std::floor(geometry.Y(stop.Along));
        painter.fillRect(QRectF(plot.left() - gap, y - (thickness - 1) / 2, gap, thickness), StationColour);
        const double top = y - metrics.height() / 2;
        if (top < below || room <= 0)
            continue;
        const QString name = metrics.elidedText(stop.Label, Qt::ElideRight, room);
        painter.drawText(QPointF(plot.left() - gap - metrics.horizontalAdvance(name) - gap / 2, top + metrics.ascent()),
                         name);
        below = top + metrics.height();
    }
}

void DrawChartBand(QPainter& painter, const TChartGeometry& geometry, const TChartScene& scene, int fromX, int toX)
{
    const QRect columns = QRect(fromX, 0, toX - fromX, geometry.Size.height()).intersected(geometry.Band());
    if (columns.isEmpty())
        return;
    painter.save();
    painter.setClipRect(columns);
    painter.fillRect(columns, Background);
    DrawTimes(painter, geometry, columns.left(), columns.right() + 1);
    DrawStations(painter, geometry, scene.Line, columns.left(), columns.right() + 1);

    // The traces stop at the plot's edges, time's now at the right.
    const QRect& plot = geometry.Plot;
    painter.setClipRect(columns.intersected(QRect(plot.left(), 0, plot.width(), geometry.Size.height())));
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(scene.Line.Colour, TraceWidth * geometry.Scale, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (int train = 0; train < scene.Samples.Trains(); ++train)
        if (train != scene.Followed)
            DrawTrace(painter, geometry, scene.Samples.Points(train), columns.left(), columns.right() + 1);
    if (scene.Followed >= 0 && scene.Followed < scene.Samples.Trains()) {
        painter.setPen(QPen(SelectionRingColour(), FollowedWidth * geometry.Scale, Qt::SolidLine, Qt::RoundCap,
                            Qt::RoundJoin));
        DrawTrace(painter, geometry, scene.Samples.Points(scene.Followed), columns.left(), columns.right() + 1);
    }
    painter.restore();
}

}  // namespace Mivel
