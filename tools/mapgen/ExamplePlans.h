#pragma once

class QRectF;

namespace Mivel {

class TRandom;
struct TCityPlan;

// The towns the example line files run over, each laid out for its lines:
// stations on land, each at a small town centre of its own, and water,
// parks and the railway where the stations' names say they are.

// A town on a river, its line running from meadows in the south-west
// across the river and through the old town to hillsides in the north-east.
TCityPlan MakeLongLinePlan(const QRectF& bounds, TRandom& random);

// A town round an old town on a lake's southern shore, under a ring road,
// with room for a loop line between the two.
TCityPlan MakeLoopPlan(const QRectF& bounds, TRandom& random);

// A town on a river's northern bank, two lines crossing at its main square.
TCityPlan MakeCrossingPlan(const QRectF& bounds, TRandom& random);

}  // namespace Mivel
