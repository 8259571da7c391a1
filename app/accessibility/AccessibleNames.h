#pragma once

#include <utility>
#include <vector>

class QLabel;
class QWidget;

namespace Mivel {

class TReadoutBox;
class TTraffic;

// Gives assistive technology names for what the window shows: each panel
// box is named by its caption and labelled by it, the box under "Sens" says
// what it shows, and the map is a graphic named "Map" whose description says
// what runs on it, kept up to date as trains leave and when another map
// takes its place.
void NameForAssistiveTechnology(const std::vector<std::pair<QLabel*, TReadoutBox*>>& captions, TReadoutBox* direction,
                                const TTraffic& traffic, QWidget* map);

}  // namespace Mivel
