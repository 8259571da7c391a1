#pragma once

#include "line/LineFile.h"

#include <vector>

namespace Mivel {

// A point in Web Mercator, metres east and north as at the equator.
struct TWorldPoint {
    double X = 0;
    double Y = 0;
    friend bool operator==(const TWorldPoint&, const TWorldPoint&) = default;
};

// Web Mercator of a latitude and longitude in degrees; latitudes beyond the
// projection's, about 85.05 degrees, are taken at its edge.
TWorldPoint Mercator(double lat, double lon);

// The latitude in degrees of a point's northing.
double LatitudeOf(const TWorldPoint& point);

// The longitude in degrees of a point's easting.
double LongitudeOf(const TWorldPoint& point);

// Distance in metres on the ground between two points close together.
double GroundDistance(const TWorldPoint& a, const TWorldPoint& b);

// How world points land on a map picture: every point fitted, with a margin
// all round, at one scale, north up.
class TMapFit {
public:
    static constexpr int MaxSide = 16384;

    // The picture `width` pixels wide, its height the points' shape at that
    // scale, at most twice the width and MaxSide (a network taller than
    // that is fitted to the height, in the middle). `points` is not empty.
    TMapFit(const std::vector<TWorldPoint>& points, int width);

    int Width() const { return PictureWidth; }
    int Height() const { return PictureHeight; }
    TMapPoint ToMap(const TWorldPoint& point) const;
    // Where a point lands, on the map or beyond its edge.
    TMapPoint ToPicture(const TWorldPoint& point) const;
    TWorldPoint ToWorld(const TMapPoint& point) const;
    // Metres on the ground a pixel spans at the middle of the map.
    double MetresPerPixel() const { return GroundMetresPerPixel; }

private:
    int PictureWidth = 0;
    int PictureHeight = 0;
    double Scale = 1;  // pixels a world metre
    double Left = 0;   // the world's x at the picture's left edge
    double Top = 0;    // the world's y at the picture's top edge
    double GroundMetresPerPixel = 1;
};

// The width of a map of the points that stays sharp zoomed in to 4 times
// the whole map fitted to a 1920 x 1080 screen, as far as MaxSide allows.
int SharpMapWidth(const std::vector<TWorldPoint>& points);

}  // namespace Mivel
