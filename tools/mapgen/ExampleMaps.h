#pragma once

#include <QImage>

#include <array>
#include <string_view>

namespace Mivel {

inline constexpr int ExampleMapWidth = 900;
inline constexpr int ExampleMapHeight = 650;

// The examples that have a map, by their line files' names without
// ".mivel.json".
inline constexpr std::array<std::string_view, 3> ExampleNames{"long-line", "loop", "crossing"};

// The map of the example `name`, with no line on it, the same pixels on
// every call; a null image for a name not in ExampleNames.
QImage DrawExampleMap(std::string_view name);

}  // namespace Mivel
