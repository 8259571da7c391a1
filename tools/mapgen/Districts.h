#pragma once

class QPainter;

namespace Mivel {

struct TCityPlan;
class TRandom;

// The street fabric: blocks between white streets, dense in the old town,
// looser outwards, fields at the edges and the plan's small town centres.
void DrawDistricts(QPainter& painter, const TCityPlan& plan, TRandom& random);

}  // namespace Mivel
