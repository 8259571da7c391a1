#include "display/chart/ChartPainter.h"

#include "display/chart/TracePixels.h"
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
// The widest pen in use. ChartTraceReach is worked out from it, so a wider trace elsewhere would
// be cut at the edges of redrawn strips.
constexpr double FollowedWidth = 4;
constexpr double LabelGap = 4;        // between a name or a time and its line
constexpr double TimeSpacing = 90;    // the least room between two times

// The times shown: the first step, in seconds, that leaves them room.
double TimeStep(const TChartGeometry& geometry)
{
    static constexpr double Steps[] = {1,   2,    5,    10,   15,    30,    60,    120,   300,
                                       600, 900,  1800, 3600, 7200,  10800, 21600, 43200, 86400};
    const double pixelsPerSecond = geometry.TicksPerSecond / geometry.TicksPerColumn;
    // A clock's times show no seconds.
    const double least = geometry.ClockAtTickZero ? 60 : 1;
    for (const double step : Steps)
        if (step >= least && step * pixelsPerSecond >= TimeSpacing * geometry.Scale)
            return step;
    const double day = Steps[std::size(Steps) - 1];
    return day * std::ceil(TimeSpacing * geometry.Scale / (day * pixelsPerSecond));
}

// The first time shown at or right of column `x`, as a count of steps;
// time k stands at tick `TimeTick`.
double FirstTime(const TChartGeometry& geometry, double step, double x)
{
    const double zero = geometry.ClockAtTickZero.value_or(0) * geometry.TicksPerSecond;
    return std::max(std::ceil(zero / step), std::ceil((geometry.TickAt(x) + zero) / step));
}

double TimeTick(const TChartGeometry& geometry, double step, double k)
{
    return k * step - geometry.ClockAtTickZero.value_or(0) * geometry.TicksPerSecond;
}

QString TimeLabel(const TChartGeometry& geometry, double step, double k)
{
    const double seconds = k * step / geometry.TicksPerSecond;
    return geometry.ClockAtTickZero ? ChartClockText(seconds) : ChartTimeText(seconds);
}

// The times' lines across the plot and their ticks under it, in columns
// `fromX` to `toX`; their labels are drawn apart, by DrawTimeLabels.
void DrawTimes(QPainter& painter, const TChartGeometry& geometry, int fromX, int toX)
{
    const double step = TimeStep(geometry) * geometry.TicksPerSecond;
    const QRect& plot = geometry.Plot;
    const double gap = LabelGap * geometry.Scale;
    const int line = std::max(1, static_cast<int>(std::lround(geometry.Scale)));
    for (double k = FirstTime(geometry, step, fromX);; ++k) {
        const double x = std::floor(geometry.X(TimeTick(geometry, step, k)));
        if (x >= toX)
            break;
        if (x >= fromX) {
            painter.fillRect(QRectF(x, plot.bottom() + 1, line, gap), StationColour);
            painter.fillRect(QRectF(x, plot.top(), line, plot.height()), GridColour);
        }
    }
}

// Each time's label right of its line, whole or not at all: one whose line
// has left the plot, or that would run to within a gap of the band's right
// edge, is left out, so that neither the chart's now at the right nor its
// scrolling ever shows part of one.
void DrawTimeLabels(QPainter& painter, const TChartGeometry& geometry)
{
    const QRect rows = ChartTimeLabelRows(geometry);
    const QFont& font = ChartFont(geometry.Scale);
    const QFontMetricsF metrics(font);
    const double step = TimeStep(geometry) * geometry.TicksPerSecond;
    const QRect& plot = geometry.Plot;
    const double gap = LabelGap * geometry.Scale;
    painter.save();
    painter.setClipRect(rows);
    painter.fillRect(rows, Background);
    // The ticks under the plot reach into these rows.
    DrawTimes(painter, geometry, rows.left(), rows.right() + 1);
    painter.setFont(font);
    painter.setPen(TextColour);
    for (double k = FirstTime(geometry, step, plot.left());; ++k) {
        const double x = std::floor(geometry.X(TimeTick(geometry, step, k)));
        const QString text = TimeLabel(geometry, step, k);
        if (x + 2 * gap + metrics.horizontalAdvance(text) > rows.right() + 1)
            break;
        if (x < plot.left())
            continue;
        painter.drawText(QPointF(x + gap, plot.bottom() + 1 + gap / 2 + metrics.ascent()), text);
    }
    painter.restore();
}

void DrawStations(QPainter& painter, const TChartGeometry& geometry, const TChartLine& line, int fromX, int toX)
{
    const int thickness = std::max(1, static_cast<int>(std::lround(geometry.Scale)));
    const int left = std::max(fromX, geometry.Plot.left());
    const int right = std::min(toX, geometry.Plot.left() + geometry.Plot.width());
    for (const TChartStop& stop : line.Stops) {
        // Thick lines are centred on the station's pixel row: a thickness of 3 starts one row
        // above it, while 1 and 2 start on it.
        const int y = static_cast<int>(std::floor(geometry.Y(stop.Along))) - (thickness - 1) / 2;
        painter.fillRect(QRect(left, y, right - left, thickness), StationColour);
    }
}

// Where a trace may show in columns `fromX` to `toX`: from the last of its
// points left of them, as far as a wide pen reaches, to the first right of
// them. Calls `piece` with each piece's points there, in order.
template <typename TPiece>
void ForEachPiece(const TChartGeometry& geometry, const std::deque<TChartPoint>& points, int fromX, int toX,
                  const TPiece& piece)
{
    const double reach = ChartTraceReach(geometry.Scale);
    auto at = std::lower_bound(points.begin(), points.end(), geometry.TickAt(fromX - reach),
                               [](const TChartPoint& point, double tick) { return point.Tick < tick; });
    // Steps back to the last point left of the strip; without it the segment entering from the
    // left would be missing.
    if (at != points.begin())
        --at;
    QPolygonF places;
    for (; at != points.end(); ++at) {
        // A point not joined to the one before starts a new piece, so no line is drawn across the
        // break.
        if (!at->Joined && !places.isEmpty()) {
            piece(places);
            places.clear();
        }
        places.append(QPointF(geometry.X(static_cast<double>(at->Tick)), geometry.Y(at->Along)));
        // Tested after the point is added, so the segment leaving on the right is kept whole
        // before the walk ends.
        if (places.back().x() > toX + reach)
            break;
    }
    // The last piece has no following break to hand it over, whether the points ran out or the
    // walk stopped early.
    if (!places.isEmpty())
        piece(places);
}

// A trace as vectors: a path for each piece, a dot for a piece of one point.
void DrawTraceVectors(QPainter& painter, const TChartGeometry& geometry, const std::deque<TChartPoint>& points)
{
    ForEachPiece(geometry, points, geometry.Plot.left(), geometry.Size.width(), [&](const QPolygonF& piece) {
        if (piece.size() == 1) {
            // A path with a single point has no line to stroke, so a disc as wide as the pen
            // stands for it.
            const double radius = painter.pen().widthF() / 2;
            painter.save();
            painter.setBrush(painter.pen().color());
            painter.setPen(Qt::NoPen);
            painter.drawEllipse(piece.front(), radius, radius);
            painter.restore();
            return;
        }
        QPainterPath path(piece.front());
        for (qsizetype i = 1; i < piece.size(); ++i)
            path.lineTo(piece[i]);
        painter.drawPath(path);
    });
}

// A trace's segments in columns `columns`, for their pixels.
void AddTracePixels(TTracePixels& pixels, const TChartGeometry& geometry, const std::deque<TChartPoint>& points,
                    const QRect& columns)
{
    // QRect's right is its last column, and the range here excludes its end, hence the one added.
    ForEachPiece(geometry, points, columns.left(), columns.right() + 1, [&](const QPolygonF& piece) {
        if (piece.size() == 1)
            pixels.AddDot(piece.front());
        for (qsizetype i = 1; i < piece.size(); ++i)
            pixels.AddSegment(piece[i - 1], piece[i]);
    });
}

// The columns of the band drawn afresh but for the traces; gives them,
// within the band.
QRect DrawBandBackground(QPainter& painter, const TChartGeometry& geometry, const TChartLine& line, int fromX, int toX)
{
    // Columns outside the band are dropped, so a caller may pass a start left of the plot without
    // painting over the names.
    const QRect columns = QRect(fromX, 0, toX - fromX, geometry.Size.height()).intersected(geometry.Band());
    if (columns.isEmpty())
        return columns;
    painter.save();
    // Labels and lines may run past the strip; the clip keeps them from being drawn a second time
    // over pixels that stay.
    painter.setClipRect(columns);
    painter.fillRect(columns, Background);
    DrawTimes(painter, geometry, columns.left(), columns.right() + 1);
    DrawStations(painter, geometry, line, columns.left(), columns.right() + 1);
    painter.restore();
    return columns;
}

// The traces stop at the plot's edges, time's now at the right.
QRect TraceArea(const TChartGeometry& geometry, const QRect& columns)
{
    // Sideways the traces are held to the plot, but the full image height is allowed, so a wide
    // trace at the first or last station keeps its full width.
    return columns.intersected(QRect(geometry.Plot.left(), 0, geometry.Plot.width(), geometry.Size.height()));
}

// What is to come: the line's colour, paler.
QColor ComingColour(const QColor& colour)
{
    const auto pale = [](int channel) { return (channel + 2 * 255) / 3; };
    return {pale(colour.red()), pale(colour.green()), pale(colour.blue())};
}

// An index out of range counts as no train followed, and then the loops that leave out the
// followed train leave out none.
bool HasFollowed(const TChartScene& scene)
{
    return scene.Followed >= 0 && scene.Followed < scene.Samples.Trains();
}

}  // namespace

QRect ChartTimeLabelRows(const TChartGeometry& geometry)
{
    // Below the reach of the widest trace along the plot's bottom.
    const QRect band = geometry.Band();
    const int top = static_cast<int>(std::ceil(geometry.Plot.bottom() + 0.5 + FollowedWidth * geometry.Scale / 2));
    return {band.left(), top, band.width(), band.bottom() + 1 - top};
}

double ChartTraceReach(double scale)
{
    // Half the widest pen, rounded up, and one pixel more: 3 at scale 1, and 4 at scale 1.5.
    return std::ceil(FollowedWidth * scale / 2) + 1;
}

// The reference is to one shared font, which a call with another scale replaces; copy it to keep
// it across such a call.
const QFont& ChartFont(double scale)
{
    // Made once a scale: the chart draws a few columns at a time.
    static double madeFor = 0;
    static QFont font;
    if (scale != madeFor) {
        font = QFont(QStringLiteral("DejaVu Sans"));
        font.setStyleHint(QFont::SansSerif);
        font.setPixelSize(static_cast<int>(std::lround(11 * scale)));
        madeFor = scale;
    }
    return font;
}

QString ChartTimeText(double seconds)
{
    // The small addition makes up for rounding in the division: 59.9999999 seconds reads 1:00 and
    // not 0:59.
    const auto whole = static_cast<long long>(std::floor(seconds + 1e-6));
    const long long hours = whole / 3600;
    const long long minutes = whole / 60 % 60;
    const QString secondsText = QStringLiteral("%1").arg(whole % 60, 2, 10, QLatin1Char('0'));
    // 3905 seconds gives 1:05:05, while 65 gives 1:05, its minutes without a leading zero.
    if (hours > 0)
        return QStringLiteral("%1:%2:%3").arg(hours).arg(minutes, 2, 10, QLatin1Char('0')).arg(secondsText);
    return QStringLiteral("%1:%2").arg(minutes).arg(secondsText);
}

QString ChartClockText(double seconds)
{
    const auto minutes = static_cast<long long>(std::floor(seconds / 60 + 1e-6));
    const long long day = 24 * 60;
    const long long ofDay = (minutes % day + day) % day;
    return QStringLiteral("%1:%2").arg(ofDay / 60, 2, 10, QLatin1Char('0')).arg(ofDay % 60, 2, 10, QLatin1Char('0'));
}

void DrawChart(QPainter& painter, const TChartGeometry& geometry, const TChartScene& scene)
{
    DrawChartNames(painter, geometry, scene.Line);
    const QRect columns = DrawBandBackground(painter, geometry, scene.Line, geometry.Plot.left(), geometry.Size.width());
    DrawTimeLabels(painter, geometry);
    painter.save();
    painter.setClipRect(TraceArea(geometry, columns));
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(scene.Line.Colour, TraceWidth * geometry.Scale, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (int train = 0; train < scene.Samples.Trains(); ++train)
        if (train != scene.Followed)
            DrawTraceVectors(painter, geometry, scene.Samples.Points(train));
    if (HasFollowed(scene)) {
        painter.setPen(
            QPen(SelectionRingColour(), FollowedWidth * geometry.Scale, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        DrawTraceVectors(painter, geometry, scene.Samples.Points(scene.Followed));
    }
    painter.restore();
}

void DrawChart(QImage& image, const TChartGeometry& geometry, const TChartScene& scene)
{
    {
        // The inner scope ends this painter before DrawChartBand opens its own, as an image can
        // have one active painter at a time.
        QPainter painter(&image);
        DrawChartNames(painter, geometry, scene.Line);
    }
    DrawChartBand(image, geometry, scene, geometry.Plot.left(), geometry.Size.width());
}

void DrawChartNames(QPainter& painter, const TChartGeometry& geometry, const TChartLine& line)
{
    const QRect& plot = geometry.Plot;
    painter.fillRect(QRect(0, 0, plot.left(), geometry.Size.height()), Background);
    const QFont& font = ChartFont(geometry.Scale);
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
        // A name that would start above the end of the last one drawn is left out, but its
        // station's mark is already there. This relies on the stops coming in order down the
        // chart.
        if (top < below || room <= 0)
            continue;
        const QString name = metrics.elidedText(stop.Label, Qt::ElideRight, room);
        painter.drawText(QPointF(plot.left() - gap - metrics.horizontalAdvance(name) - gap / 2, top + metrics.ascent()),
                         name);
        // Moved on just for names drawn, so a skipped name takes no room from the next.
        below = top + metrics.height();
    }
}

void DrawChartBand(QImage& image, const TChartGeometry& geometry, const TChartScene& scene, int fromX, int toX)
{
    QRect columns;
    {
        QPainter painter(&image);
        columns = DrawBandBackground(painter, geometry, scene.Line, fromX, toX);
        if (!columns.isEmpty())
            DrawTimeLabels(painter, geometry);
    }
    const QRect area = TraceArea(geometry, columns);
    if (area.isEmpty())
        return;
    // What has run stops at now, what is to come starts right of it.
    const QRect past = area.intersected(QRect(0, 0, geometry.NowX() + 1, geometry.Size.height()));
    const QRect ahead = area.intersected(QRect(geometry.NowX() + 1, 0, geometry.Size.width(), geometry.Size.height()));
    if (scene.Coming && !ahead.isEmpty()) {
        TTracePixels coming(ahead, TraceWidth * geometry.Scale);
        for (int train = 0; train < scene.Coming->Trains(); ++train)
            AddTracePixels(coming, geometry, scene.Coming->Points(train), ahead);
        coming.Paint(image, ComingColour(scene.Line.Colour));
    }
    if (past.isEmpty())
        return;
    TTracePixels traces(past, TraceWidth * geometry.Scale);
    for (int train = 0; train < scene.Samples.Trains(); ++train)
        if (train != scene.Followed)
            AddTracePixels(traces, geometry, scene.Samples.Points(train), past);
    traces.Paint(image, scene.Line.Colour);
    if (HasFollowed(scene)) {
        TTracePixels followed(past, FollowedWidth * geometry.Scale);
        AddTracePixels(followed, geometry, scene.Samples.Points(scene.Followed), past);
        followed.Paint(image, SelectionRingColour());
    }
}

}  // namespace Mivel
