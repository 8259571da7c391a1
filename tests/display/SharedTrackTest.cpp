// Lines that share a stretch of track are drawn side by side.

#include "display/LineMap.h"
#include "display/LineMapLayout.h"

#include <QImage>

#include <gtest/gtest.h>

namespace Mivel {

namespace {

// Opaque pixel values, as QImage::pixel gives them back: alpha ff above the red, green and blue
// that the lines below are given without alpha.
constexpr QRgb Red = 0xffc8102e;
constexpr QRgb Blue = 0xff1040a0;

TFileLine Line(std::uint32_t colour, std::vector<TMapPoint> vertices)
{
    TFileLine line;
    line.Colour = colour;
    line.Vertices = std::move(vertices);
    return line;
}

TLineFile File(std::vector<TFileLine> lines)
{
    // The same size as the QSize(700, 600) laid out below, so vertices and points compare without
    // scaling.
    TLineFile file;
    file.MapWidth = 700;
    file.MapHeight = 600;
    file.Lines = std::move(lines);
    return file;
}

QImage Drawn(const TLineFile& file)
{
    QImage picture(file.MapWidth, file.MapHeight, QImage::Format_RGB32);
    picture.fill(Qt::white);
    return DrawLinesOnMap(picture, file);
}

// Counts in column x from top up to but not including bottom, exact matches only: a pixel blended
// at a line's edge is left out.
int Count(const QImage& map, int x, int top, int bottom, QRgb colour)
{
    int count = 0;
    for (int y = top; y < bottom; ++y)
        count += map.pixel(x, y) == colour;
    return count;
}

TEST(SharedTrack, ShowsEachLineBesideTheOther)
{
    // Both run from (100, 300) to (400, 300), then part.
    const QImage map = Drawn(File({Line(0xc8102e, {{100, 300}, {400, 300}, {600, 300}}),
                                   Line(0x1040a0, {{100, 300}, {400, 300}, {400, 550}})}));
    // All three columns lie inside the shared stretch, 100 to 400. Were one line to cover the
    // other, the hidden colour would count 0.
    for (const int x : {150, 250, 350}) {
        EXPECT_GE(Count(map, x, 290, 310, Red), 3) << x;
        EXPECT_GE(Count(map, x, 290, 310, Blue), 3) << x;
    }
    // Apart, each is drawn on its own vertices again.
    EXPECT_EQ(map.pixel(500, 300), Red);
    EXPECT_EQ(map.pixel(400, 450), Blue);
}

TEST(SharedTrack, LeavesLinesThatOnlyCrossWhereTheyAre)
{
    // The lines have the vertex (400, 300) in common but no segment, so neither is to be shifted.
    const TLineFile file = File({Line(0xc8102e, {{100, 300}, {400, 300}, {600, 300}}),
                                 Line(0x1040a0, {{400, 100}, {400, 300}, {400, 500}})});
    const TLineMapLayout layout = LayOutLineMap(file, QSize(700, 600));
    ASSERT_EQ(layout.Paths.size(), 2u);
    EXPECT_EQ(layout.Paths[0].Points, QPolygonF({QPointF(100, 300), QPointF(400, 300), QPointF(600, 300)}));
    EXPECT_EQ(layout.Paths[1].Points, QPolygonF({QPointF(400, 100), QPointF(400, 300), QPointF(400, 500)}));
}

}  // namespace

}  // namespace Mivel
