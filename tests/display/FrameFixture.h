#pragma once

#include "display/MapFrame.h"
#include "sim/Simulation.h"

#include <QImage>

#include <cstdint>
#include <cstring>
#include <optional>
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

// The simulation and its frame as the window sets them up, with a paint box
// that receives exactly what the drawing sends it, when it sends it.
struct FrameFixture {
    TSimulation sim;
    TMapFrame frame;
    QImage screen{PaintBoxWidth, PaintBoxHeight, QImage::Format_RGB32};
    std::vector<TRect> sent;  // the last drawing's copies, in order
    std::optional<TReadouts> shown;
    TScreen out{[this](const TRect& area) { copyToScreen(area); },
                [this](const TReadouts& readouts) { shown = readouts; }};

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
        shown.reset();
        DrawRames(frame, sim, out);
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
        TRame& rame = sim.Rames[i];
        rame.Active = true;
        rame.X = x;
        rame.Y = y;
        rame.Dir = dir;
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
