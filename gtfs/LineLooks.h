#pragma once

#include "gtfs/Feed.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Mivel {

// How a line is told apart: its name, its code, its colour.
struct TLineLooks {
    std::string Name;
    std::string Code;
    std::uint32_t Colour = 0;  // 0xRRGGBB
    friend bool operator==(const TLineLooks&, const TLineLooks&) = default;
};

// Each route's line, in order: named by its long name, else its short name,
// else its id; coded by its short name where that is one to three letters
// and no other route's, else by the first letter A-Z no line has; coloured
// by route_color, else from a palette, each colour taken as far as it can
// be from those the lines have already. A white route_color, the format's
// default that the light map would not show, counts as none.
std::vector<TLineLooks> LineLooks(const std::vector<const TFeedRoute*>& routes);

// The same for a timetable, whose routes may make several lines each:
// `lineRoutes` holds each line's route, a route's lines one after another.
// A route's lines share its name and colour. The first is coded by the
// route's short name where that is one to four letters and digits and no
// other route's, the next ones by that code and b, c... where it fits in
// four; the rest by the first free code of A to Z, then AA to ZZ.
std::vector<TLineLooks> TimetableLooks(const std::vector<const TFeedRoute*>& lineRoutes);

}  // namespace Mivel
