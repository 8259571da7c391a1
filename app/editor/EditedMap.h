#pragma once

#include "display/EditFrame.h"
#include "display/Rect.h"
#include "traffic/MapModel.h"

#include <vector>

namespace Mivel {

class TEditDocument;
struct TMapView;

// What is shown while a line file is edited, with no trains: the frame is
// the document's picture with its lines drawn at the view's scale, and the
// selected line's handles, a fixed size on screen. The window shows, scales
// and lays it out as it does any map.
class TEditedMap : public TMapModel {
public:
    TEditedMap(const TEditDocument& document, const TMapView& view);

    // Brings the frame up to the document, drawing only what changed; the
    // frame pixels drawn.
    std::vector<TRect> Update();

    // A handle's side and how near the pointer must come to it or to a
    // line, in the map box's own pixels.
    static constexpr int HandleSide = 7;
    static constexpr int Reach = 5;

    QSize MapSize() const override;
    int LineCount() const override;
    TLineView Line(int index) const override;
    QString Name() const override;
    QString MapDescription() const override;
    TLineFileSource AsLineFile() const override;

protected:
    void FrameRescaled() override;

private:
    TEditHandles Handles() const;

    const TEditDocument& Document;
    const TMapView& View;
    TEditMarks Marks;
};

}  // namespace Mivel
