#include "app/layout/DamageMerging.h"

#include "display/CityFrame.h"
#include "display/MapFrame.h"
#include "sim/Simulation.h"

#include <QImage>

#include <gtest/gtest.h>

#include <vector>

namespace Mivel {

namespace {

std::vector<QRegion> Damage(std::initializer_list<QRect> rectangles)
{
    return {rectangles.begin(), rectangles.end()};
}

// Every damaged pixel is repainted, and nothing outside the bounding box of
// them all, so nothing outside the area they were clipped to.
void ExpectCoversAllWithinTheirBounds(const std::vector<QRegion>& damage, const QRegion& merged)
{
    QRegion damaged;
    for (const QRegion& part : damage)
        damaged += part;
    EXPECT_TRUE(damaged.subtracted(merged).isEmpty());
    EXPECT_TRUE(merged.subtracted(damaged.boundingRect()).isEmpty());
}

TEST(DamageMerging, MergesNeighboursAndKeepsDistantRectanglesApart)
{
    const struct {
        const char* Name;
        std::vector<QRegion> Damage;
        QRegion Expected;
    } cases[] = {
        {"nothing damaged", {}, QRegion()},
        {"one rectangle", Damage({{82, 489, 3, 3}}), QRegion(82, 489, 3, 3)},
        // A train's two unions, of its dot and of its label, as one tick sends them.
        {"one train", Damage({{87, 495, 46, 16}, {79, 487, 7, 7}}), QRegion(79, 487, 54, 24)},
        {"overlapping", Damage({{10, 10, 40, 40}, {30, 30, 40, 40}}), QRegion(10, 10, 60, 60)},
        {"two trains apart", Damage({{10, 10, 45, 15}, {600, 500, 45, 15}}),
         QRegion(10, 10, 45, 15).united(QRect(600, 500, 45, 15))},
        // A thin strip merged into a big rectangle would add more than it saves.
        {"a long way round", Damage({{0, 0, 694, 2}, {0, 200, 2, 2}}),
         QRegion(0, 0, 694, 2).united(QRect(0, 200, 2, 2))},
        {"in the far corner", Damage({{688, 573, 6, 6}, {650, 560, 44, 15}}), QRegion(650, 560, 44, 19)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const QRegion merged = MergeDamage(c.Damage);
        EXPECT_EQ(merged, c.Expected);
        ExpectCoversAllWithinTheirBounds(c.Damage, merged);
    }
}

// A day's thousands of trains, all over the map: each rectangle costs more
// than the pixels between them.
TEST(DamageMerging, RectanglesThatCostMoreThanAllTheySpanRepaintItWhole)
{
    std::vector<QRegion> damage;
    for (int i = 0; i < 8000; ++i)
        damage.emplace_back((i * 37) % 1500 + 10, (i * 91) % 1000 + 20, 9, 9);
    const QRegion merged = MergeDamage(damage);
    ExpectCoversAllWithinTheirBounds(damage, merged);
    EXPECT_EQ(merged.rectCount(), 1);
}

// The rectangles 64 ticks of 19 trains send, at the design size and as a
// map drawn at a larger scale would send them.
TEST(DamageMerging, TheRealTicksRectanglesAtAnyScaleAreAllRepaintedInFewerRectangles)
{
    TSimulation sim;
    TMapFrame frame = StartCityFrame();
    std::vector<TTrainMark> marks;
    sim.NRame = 1;
    BuildLine(sim.Line);
    InitRames(sim);
    InitRects(frame, sim);
    QImage map(PaintBoxWidth, PaintBoxHeight, QImage::Format_RGB32);
    map.fill(Qt::gray);
    SetMap(frame, map);
    std::vector<QRect> sent;
    const TScreen screen{[&](const TRect& r) { sent.emplace_back(r.Left, r.Top, r.Width(), r.Height()); }, {}};
    while (sim.NRame < TrainTableSize) {
        AdvanceTick(sim);
        MarkCityTrains(sim, marks);
        DrawRames(frame, marks, screen);
    }
    sent.clear();
    for (int tick = 0; tick < 64; ++tick) {
        AdvanceTick(sim);
        MarkCityTrains(sim, marks);
        DrawRames(frame, marks, screen);
    }
    ASSERT_EQ(sent.size(), 64u * 2 * 19);

    for (const int scale : {1, 2, 3}) {
        SCOPED_TRACE(scale);
        std::vector<QRegion> damage;
        for (const QRect& r : sent)
            damage.emplace_back(r.x() * scale, r.y() * scale, r.width() * scale, r.height() * scale);
        const QRegion merged = MergeDamage(damage);
        ExpectCoversAllWithinTheirBounds(damage, merged);
        EXPECT_LT(merged.rectCount(), 2 * 19);
    }
}

}  // namespace

}  // namespace Mivel
