/*
 * Gives lines their names, codes and colours. LineLooks works on routes and TimetableLooks on
 * lines, taking names and colours from LineLooks but making its own codes. Both first set aside
 * the codes that the feed's short names supply, then fill the gaps, so that a made-up code does
 * not take one that a later route brings. Colours follow the same order: the feed's own come
 * first, then the palette's.
 */
#include "gtfs/LineLooks.h"

#include "line/LineFileLimits.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <set>

namespace Mivel {

namespace {

// Colours that stand out on the light map and from each other.
constexpr std::array<std::uint32_t, 16> Palette = {
    0xe6194b, 0x4363d8, 0x3cb44b, 0xf58231, 0x911eb4, 0x0a9bb0, 0xd6249f, 0x9a6324,
    0x000075, 0x808000, 0x800000, 0x469990, 0xdaa520, 0x5f4b8b, 0x2e8b57, 0xc71585,
};
// Colours nearer each other than this, in the distance below, are too alike.
constexpr double ApartEnough = 150;
constexpr std::uint32_t White = 0xffffff;

// A cheap distance between colours close to how far apart they look.
double ColourDistance(std::uint32_t a, std::uint32_t b)
{
    const double r1 = (a >> 16) & 0xff;
    const double r2 = (b >> 16) & 0xff;
    const double dr = r1 - r2;
    const double dg = static_cast<double>((a >> 8) & 0xff) - static_cast<double>((b >> 8) & 0xff);
    const double db = static_cast<double>(a & 0xff) - static_cast<double>(b & 0xff);
    // Red differences weigh more between reddish colours and blue ones more between the others;
    // green keeps its weight. Black and white are about 765 apart.
    const double meanRed = (r1 + r2) / 2;
    return std::sqrt((2 + meanRed / 256) * dr * dr + 4 * dg * dg + (2 + (255 - meanRed) / 256) * db * db);
}

bool IsCode(const std::string& text)
{
    return !text.empty() && text.size() <= 3
        && std::all_of(text.begin(), text.end(), [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
}

// Gives the first palette colour far enough from all those taken, or else the one whose nearest
// taken colour is farthest away. With nothing taken, that is the first of the palette.
std::uint32_t PaletteColour(const std::vector<std::uint32_t>& taken)
{
    std::uint32_t farthest = Palette.front();
    // Below any distance, so that a colour already taken, at distance 0, can still be chosen when
    // the palette is used up.
    double farthestDistance = -1;
    for (const std::uint32_t colour : Palette) {
        double nearest = std::numeric_limits<double>::infinity();
        for (const std::uint32_t other : taken)
            nearest = std::min(nearest, ColourDistance(colour, other));
        if (nearest >= ApartEnough)
            return colour;
        if (nearest > farthestDistance) {
            farthestDistance = nearest;
            farthest = colour;
        }
    }
    return farthest;
}

// A, B ... Z, AA, AB ... ZZ, AAA ...: the `index`th code of capitals.
std::string FreeCode(int index)
{
    std::string code;
    int length = 1;
    // Steps over the shorter codes: index 27 passes the 26 single letters and leaves 1 with length
    // 2, which gives "AB".
    for (int span = 26; index >= span; span *= 26, ++length)
        index -= span;
    // Counts letters rather than stopping at 0, so that leading As are kept.
    for (int k = 0; k < length; ++k, index /= 26)
        code.insert(code.begin(), static_cast<char>('A' + index % 26));
    return code;
}

}  // namespace

std::vector<TLineLooks> TimetableLooks(const std::vector<const TFeedRoute*>& lineRoutes)
{
    std::vector<const TFeedRoute*> routes;
    // Joins only neighbours, so a route's lines must stand together; a route listed again later
    // would count its short name twice and lose it as a code.
    for (const TFeedRoute* route : lineRoutes)
        if (routes.empty() || routes.back() != route)
            routes.push_back(route);
    const std::vector<TLineLooks> routeLooks = LineLooks(routes);
    std::multiset<std::string> shortNames;
    for (const TFeedRoute* route : routes)
        shortNames.insert(route->ShortName);

    std::vector<TLineLooks> looks(lineRoutes.size());
    std::vector<std::string> routeCodes(routes.size());
    std::set<std::string> taken;
    for (std::size_t r = 0; r < routes.size(); ++r) {
        const std::string& name = routes[r]->ShortName;
        // A short name that several routes share is given to none of them.
        if (IsLineCode(name, TimetableVersion) && shortNames.count(name) == 1) {
            routeCodes[r] = name;
            taken.insert(name);
        }
    }
    // Each line's route, by index into `routes`, and its place among the route's lines.
    std::vector<std::pair<std::size_t, int>> places;
    for (std::size_t i = 0, r = 0; i < lineRoutes.size(); ++i) {
        if (lineRoutes[i] != routes[r])
            ++r;
        const int branch = i > 0 && lineRoutes[i - 1] == lineRoutes[i] ? places.back().second + 1 : 0;
        places.emplace_back(r, branch);
    }
    for (std::size_t i = 0; i < looks.size(); ++i) {
        const auto [r, branch] = places[i];
        looks[i].Name = routeLooks[r].Name;
        looks[i].Colour = routeLooks[r].Colour;
        if (routeCodes[r].empty())
            continue;
        if (branch == 0) {
            looks[i].Code = routeCodes[r];
            continue;
        }
        // The second line has branch 1 and so the letter b: route "12" gives "12", "12b", "12c".
        // The min keeps the letter within a to z; branches past 25 are turned down below.
        const std::string code = routeCodes[r] + static_cast<char>('a' + std::min(branch, 25));
        // The insert comes last, so a code is taken only if it is valid; if a route is itself
        // named "12b", the branch gets a free code instead.
        if (branch <= 25 && IsLineCode(code, TimetableVersion) && taken.insert(code).second)
            looks[i].Code = code;
    }
    // Runs on across the lines, so no free code is tried twice.
    int next = 0;
    for (TLineLooks& line : looks) {
        while (line.Code.empty()) {
            const std::string code = FreeCode(next++);
            if (taken.insert(code).second)
                line.Code = code;
        }
    }
    return looks;
}

std::vector<TLineLooks> LineLooks(const std::vector<const TFeedRoute*>& routes)
{
    std::vector<TLineLooks> looks(routes.size());
    std::multiset<std::string> shortNames;
    for (const TFeedRoute* route : routes)
        shortNames.insert(route->ShortName);
    std::set<std::string> codes;
    std::vector<std::uint32_t> taken;
    // All the feed's colours are gathered before any palette colour is chosen, so that an
    // uncoloured route also keeps away from the colours of later routes.
    for (std::size_t i = 0; i < routes.size(); ++i) {
        const TFeedRoute& route = *routes[i];
        looks[i].Name = !route.LongName.empty() ? route.LongName : !route.ShortName.empty() ? route.ShortName : route.Id;
        if (IsCode(route.ShortName) && shortNames.count(route.ShortName) == 1) {
            looks[i].Code = route.ShortName;
            codes.insert(route.ShortName);
        }
        if (route.Colour && *route.Colour != White)
            taken.push_back(*route.Colour);
    }
    char next = 'A';
    for (std::size_t i = 0; i < routes.size(); ++i) {
        TLineLooks& line = looks[i];
        // The step after a letter is given moves `next` past it, so it need not be added to
        // `codes`. After Z, a line's code stays empty.
        for (; line.Code.empty() && next <= 'Z'; ++next)
            if (!codes.contains(std::string(1, next)))
                line.Code = std::string(1, next);
        const std::optional<std::uint32_t>& colour = routes[i]->Colour;
        if (colour && *colour != White) {
            line.Colour = *colour;
        } else {
            line.Colour = PaletteColour(taken);
            // Later lines without a colour then keep away from this one too.
            taken.push_back(line.Colour);
        }
    }
    return looks;
}

}  // namespace Mivel
