#pragma once

#include "app/overlay/OverlayLabel.h"

namespace Mivel {

// The card in a corner of the map that tells about the followed train.
// Assistive technology reads it as a text, which it knows by its class.
class TTrainCard : public TOverlayLabel {
    Q_OBJECT

public:
    // Made after the map, so that it stands over it.
    explicit TTrainCard(QWidget* map);
};

}  // namespace Mivel
