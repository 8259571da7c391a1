#pragma once

#include <QImage>

namespace Mivel {

struct TCityPlan;
class TRandom;

// The town the plan lays out, on a picture the size of its bounds: the
// street fabric, then the parks, the water and the roads over it. `random`
// is the one the plan was made with, carried on.
QImage DrawTownMap(const TCityPlan& plan, TRandom& random);

}  // namespace Mivel
