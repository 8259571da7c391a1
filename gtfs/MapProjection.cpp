#include "gtfs/MapProjection.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Mivel {

namespace {

constexpr double EarthRadius = 6378137;  // metres, as Web Mercator takes it
constexpr double MaxLatitude = 85.0511287798066;
constexpr double Degree = std::numbers::pi / 180;

// Enough for the stations' names at the map's edge.
int MarginFor(int width)
{
    return std::max(24, width / 16);
}

}  // namespace

TWorldPoint Mercator(double lat, double lon)
{
    const double phi = std::clamp(lat, -MaxLatitude, MaxLatitude) * Degree;
    return {EarthRadius * lon * Degree, EarthRadius * std::log(std::tan(std::numbers::pi / 4 + phi / 2))};
}

double LatitudeOf(const TWorldPoint& point)
{
    return (2 * std::atan(std::exp(point.Y / EarthRadius)) - std::numbers::pi / 2) / Degree;
}

double LongitudeOf(const TWorldPoint& point)
{
    return point.X / EarthRadius / Degree;
}

double GroundDistance(const TWorldPoint& a, const TWorldPoint& b)
{
    const double scale = std::cos(LatitudeOf({0, (a.Y + b.Y) / 2}) * Degree);
    return std::hypot(a.X - b.X, a.Y - b.Y) * scale;
}

TMapFit::TMapFit(const std::vector<TWorldPoint>& points, int width) : PictureWidth(width)
{
    double left = points.front().X;
    double right = left;
    double bottom = points.front().Y;
    double top = bottom;
    for (const TWorldPoint& point : points) {
        left = std::min(left, point.X);
        right = std::max(right, point.X);
        bottom = std::min(bottom, point.Y);
        top = std::max(top, point.Y);
    }
    const int margin = MarginFor(width);
    const double across = right - left;
    const double down = top - bottom;
    const double fitWidth = across > 0 ? (width - 2 * margin) / across : HUGE_VAL;
    // A network far taller than wide, a line running north, would
    // otherwise make a picture as tall as can be.
    const int tallest = std::min(MaxSide, 2 * width);
    const double fitHeight = down > 0 ? (tallest - 2 * margin) / down : HUGE_VAL;
    Scale = std::min(fitWidth, fitHeight);
    if (!std::isfinite(Scale))
        Scale = 1;  // a single point
    // A network lying flat still gets a map to write on.
    const int least = std::max(2 * margin, width / 4);
    PictureHeight = std::clamp(static_cast<int>(std::ceil(down * Scale)) + 2 * margin, least, tallest);
    // Centred where the fit leaves room.
    Left = (left + right) / 2 - width / 2.0 / Scale;
    Top = (bottom + top) / 2 + PictureHeight / 2.0 / Scale;
    GroundMetresPerPixel = std::cos(LatitudeOf({0, (bottom + top) / 2}) * Degree) / Scale;
}

TMapPoint TMapFit::ToMap(const TWorldPoint& point) const
{
    const TMapPoint place = ToPicture(point);
    // Rounding at the very edge must not put a point off the map.
    return {std::clamp(place.X, 0.0, static_cast<double>(PictureWidth)),
            std::clamp(place.Y, 0.0, static_cast<double>(PictureHeight))};
}

TMapPoint TMapFit::ToPicture(const TWorldPoint& point) const
{
    return {(point.X - Left) * Scale, (Top - point.Y) * Scale};
}

TWorldPoint TMapFit::ToWorld(const TMapPoint& point) const
{
    return {Left + point.X / Scale, Top - point.Y / Scale};
}

int SharpMapWidth(const std::vector<TWorldPoint>& points)
{
    constexpr double Zoom = 4;
    constexpr double ScreenWidth = 1920;
    constexpr double ScreenHeight = 1080;
    // The shape of the map comes from a fit at any width, margins included.
    const TMapFit trial(points, 1600);
    const double aspect = static_cast<double>(trial.Width()) / trial.Height();
    // Fitted to the screen, the map fills its width or its height.
    const double width = Zoom * std::min(ScreenWidth, ScreenHeight * aspect);
    const double widest = std::min(static_cast<double>(TMapFit::MaxSide), TMapFit::MaxSide * aspect);
    return static_cast<int>(std::ceil(std::min(width, widest)));
}

}  // namespace Mivel
