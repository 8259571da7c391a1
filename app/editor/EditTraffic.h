#pragma once

#include "display/EditFrame.h"
#include "display/Rect.h"
#include "traffic/TrafficModel.h"

#include <vector>

namespace Mivel {

class TEditDocument;
struct TMapView;

// What runs while a line file is edited: nothing moves and no train runs;
// the frame is the document's picture with its lines drawn at the view's
// scale, and the selected line's handles, a fixed size on screen. The
// window shows, scales and lays it out as it does any map.
class TEditTraffic : public TTrafficModel {
public:
    TEditTraffic(const TEditDocument& document, const TMapView& view);

    // Brings the frame up to the document, drawing only what changed; the
    // frame pixels drawn.
    std::vector<TRect> Update();

    // A handle's side and how near the pointer must come to it or to a
    // line, in the map box's own pixels.
    static constexpr int HandleSide = 7;
    static constexpr int Reach = 5;

    void Reverse() override {}
    QSize MapSize() const override;
    int TrainCount() const override { return 0; }
    std::vector<int> RunningTrains() const override { return {}; }
    int LineCount() const override;
    TLineView Line(int index) const override;
    std::uint64_t Ticks() const override { return 0; }
    TReadouts Readouts() const override { return {}; }
    std::string Distance() const override { return {}; }
    int TickInterval() const override;
    QString Name() const override;
    QString MapDescription() const override;
    TLineFileSource AsLineFile() const override;

protected:
    void Move() override {}
    void MarkTrains(std::vector<TTrainMark>&) const override {}
    TTrainView DescribeTrain(int) const override { return {}; }
    std::optional<double> TrainAlong(int) const override { return std::nullopt; }
    QString TrainSummary(int) const override { return {}; }
    QStringList TrainCard(int, int) const override { return {}; }
    void FrameRescaled() override;

private:
    TEditHandles Handles() const;

    const TEditDocument& Document;
    const TMapView& View;
    TEditMarks Marks;
};

}  // namespace Mivel
