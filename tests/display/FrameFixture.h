#pragma once

#include "display/CityFrame.h"
#include "display/MapFrame.h"
#include "sim/Simulation.h"

#include <QImage>
#include <QPoint>

#include <cstdint>
#include <cstring>
#include <ostream>
#include <vector>

namespace Mivel {

// Shows a rectangle in failure messages as its four edges.
inline void PrintTo(const TRect& r, std::ostream* os)
{
    *os << "{" << r.Left << ", " << r.Top << ", " << r.Right << ", " << r.Bottom << "}";
}

// A map whose every pixel tells where it came from, never pure black or
// white, so a copy from the wrong place or a stray drawing shows.
inline QImage PatternMap(int width = PaintBoxWidth, int height = PaintBoxHeight)
{
    QImage map(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(map.scanLine(y));
        for (int x = 0; x < width; ++x)
            row[x] = qRgb(20 + x * 37 % 200, 20 + y * 53 % 200, 20 + (x + y) * 11 % 200);
    }
    return map;
}

// Copies `area` of `from` to the same place in `to`, both Format_RGB32.
inline void CopyArea(QImage& to, const QImage& from, const TRect& area)
{
    for (int y = area.Top; y < area.Bottom; ++y)
        std::memcpy(to.scanLine(y) + area.Left * 4, from.constScanLine(y) + area.Left * 4,
                    static_cast<std::size_t>(area.Width()) * 4);
}

// Byte for byte, as the frame's copies to the screen are.
inline bool SamePixels(const QImage& a, const QImage& b)
{
    return a.size() == b.size() && a.format() == b.format()
           && std::memcmp(a.constBits(), b.constBits(), static_cast<std::size_t>(a.sizeInBytes())) == 0;
}

// The frame pixels each placed train's dot and label cover where the tables
// put them: train by train, dot then label.
inline std::vector<TRect> PlacedTrainAreas(const TMapFrame& frame)
{
    std::vector<TRect> areas;
    for (std::size_t i = 1; i < frame.Placed.size(); ++i) {
        if (frame.Placed[i]) {
            areas.push_back(ScaledOutward(frame.DotRect[i], frame.FrameScale));
            areas.push_back(ScaledOutward(frame.LabelRect[i], frame.FrameScale));
        }
    }
    return areas;
}

// Two trains' areas meet on the frame: where they do, the order of erasing
// and drawing shows in the pixels.
inline bool TwoTrainsOverlap(const TMapFrame& frame)
{
    // Each area is checked against the later trains' areas, two a train.
    const std::vector<TRect> areas = PlacedTrainAreas(frame);
    for (std::size_t a = 0; a < areas.size(); ++a)
        for (std::size_t b = a / 2 * 2 + 2; b < areas.size(); ++b)
            if (!IntersectRect(areas[a], areas[b]).IsEmpty())
                return true;
    return false;
}

// The first pixel of the frame that differs from the map at its scale
// outside every placed train's areas, or (-1, -1).
inline QPoint StrayPixel(const TMapFrame& frame)
{
    const QImage& map = frame.ScaledMap;
    QImage rest = frame.FrameBitmap.copy();
    for (const TRect& area : PlacedTrainAreas(frame))
        CopyArea(rest, map, IntersectRect(area, Bounds(0, 0, map.width(), map.height())));
    if (SamePixels(rest, map))
        return {-1, -1};
    for (int y = 0; y < rest.height(); ++y)
        for (int x = 0; x < rest.width(); ++x)
            if (rest.pixel(x, y) != map.pixel(x, y))
                return {x, y};
    return {-1, -1};
}

// The city line's simulation and frame as its model sets them up, with a
// paint box that receives exactly what the drawing sends it, when it sends
// it. The trains can be placed by hand, which the model does not allow.
struct FrameFixture {
    TSimulation sim;
    TMapFrame frame = StartCityFrame();
    QImage screen{PaintBoxWidth, PaintBoxHeight, QImage::Format_RGB32};
    std::vector<TRect> sent;  // the last drawing's copies, in order
    std::vector<TTrainMark> marks;
    TScreen out{[this](const TRect& area) { copyToScreen(area); }, {}};

    explicit FrameFixture(const QImage& map = PatternMap())
    {
        sim.NRame = 1;
        BuildLine(sim.Line);
        InitRames(sim);
        InitRects(frame, sim);
        SetMap(frame, map);
        screen.fill(Qt::black);
        if (!frame.FrameBitmap.isNull())
            copyToScreen(PaintBoxArea);
    }

    void draw()
    {
        sent.clear();
        MarkCityTrains(sim, marks);
        DrawRames(frame, marks, out);
    }

    // Ticks as the window's timer does, drawing every tick, until `tick`.
    void runUntil(std::uint32_t tick)
    {
        while (sim.TickCounter < tick) {
            AdvanceTick(sim);
            draw();
        }
    }

    // Puts train `i` on the line at (x, y), launched.
    void place(int i, double x, double y, std::int8_t dir)
    {
        TRame& train = sim.Rames[i];
        train.Active = true;
        train.X = x;
        train.Y = y;
        train.Dir = dir;
        if (sim.NRame <= i)
            sim.NRame = static_cast<std::uint8_t>(i + 1);
    }

private:
    void copyToScreen(const TRect& area)
    {
        sent.push_back(area);
        const QImage& source = frame.FrameBitmap;
        const TRect inside = IntersectRect(IntersectRect(area, PaintBoxArea),
                                           Bounds(0, 0, source.width(), source.height()));
        for (int y = inside.Top; y < inside.Bottom; ++y)
            std::memcpy(screen.scanLine(y) + inside.Left * 4, source.constScanLine(y) + inside.Left * 4,
                        static_cast<std::size_t>(inside.Width()) * 4);
    }
};

}  // namespace Mivel
