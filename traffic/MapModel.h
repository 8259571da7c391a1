#pragma once

#include "display/MapFrame.h"
#include "line/LineFile.h"

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

#include <string>
#include <utility>
#include <vector>

namespace Mivel {

// A line as charts and lists show it. Distances run along the path from its
// first vertex, in map pixels, as a train's card counts them.
struct TLineView {
    QString Name;      // empty on the city line
    QString Code;      // "A"; empty on the city line
    QColor Colour;
    double Length = 0;
    bool Loop = false;
    struct TStop {
        double Along = 0;
        QString Name;
    };
    std::vector<TStop> Stations;  // in path order; none on the city line
    int FirstTrain = 1;           // its trains are numbered FirstTrain to FirstTrain + Trains - 1
    int Trains = 0;
};

// What is shown, as a line file to edit or to save: its lines, its map's
// picture without them, and the file it was read from, empty when none.
struct TLineFileSource {
    TLineFile File;
    QImage Picture;
    QString Path;
    bool Unsaved = false;  // held by no file, as a network imported
};

// What the window shows: a map and its lines, drawn into the one frame
// every model shares. A map being edited is one; a model that runs trains
// on it is a TTrafficModel.
class TMapModel {
public:
    virtual ~TMapModel() = default;

    // The map at the frame's scale, with what the model draws on it; null
    // without a map, and once released.
    const QImage& Frame() const { return Drawn.FrameBitmap; }
    // At `scale` frame pixels and `screenScale` screen pixels per map pixel;
    // without `screenScale`, a frame pixel is a screen pixel.
    void SetFrameScale(double scale, double screenScale);
    void SetFrameScale(double scale) { SetFrameScale(scale, scale); }
    // Later ticks and paints find no bitmap and draw nothing.
    void ReleaseFrame();
    virtual QSize MapSize() const = 0;
    // Why the model runs without a map; empty when it has one.
    const std::string& MapError() const { return MissingMap; }

    virtual int LineCount() const = 0;
    virtual TLineView Line(int index) const = 0;  // index from 0, in file order
    virtual QString Name() const = 0;             // for the title; empty for the city line
    virtual QString MapDescription() const = 0;
    virtual TLineFileSource AsLineFile() const = 0;
    // Whether what is shown is held by no file yet, as a network imported.
    virtual bool Unsaved() const { return false; }
    // What is shown has been saved at `path`, its picture at `mapPath`: that
    // file holds it from then on. A model that is no line file stays as it is.
    virtual void SavedAs(const QString& path, const std::string& mapPath);

protected:
    explicit TMapModel(TMapFrame frame) : Drawn(std::move(frame)) {}

    // After the frame was drawn afresh at another scale: a model that draws
    // more than the map on it draws that again here.
    virtual void FrameRescaled() {}

    TMapFrame Drawn;
    std::string MissingMap;
};

}  // namespace Mivel
