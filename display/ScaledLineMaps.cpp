#include "display/ScaledLineMaps.h"

namespace Mivel {

const TLineMapLayout& TScaledLineMaps::At(const TLineFile& file, QSize mapSize, double scale)
{
    const auto found = ByScale.find(scale);
    if (found != ByScale.end())
        return found->second;
    // Scales come back as the zoom steps through them; a window resized
    // many times over starts afresh.
    if (ByScale.size() >= Kept)
        ByScale.clear();
    return ByScale.emplace(scale, LayOutLineMap(file, mapSize, scale)).first->second;
}

}  // namespace Mivel
