#pragma once

#include <QObject>

#include <functional>
#include <memory>

class QString;
class QWidget;

namespace Mivel {

class TClockLabel;
class TEditPanel;
class TFillLayout;
class TFollowedTrain;
class TForm1;
class TLineEditor;
class TLineFileOpener;
class TMapZoom;
class TPlaybackSpeed;
class TRunner;
class TTimeDistanceChart;
class TTraffic;
class TTrafficModel;
class TWindowKeys;
struct TMapView;
struct TRunSource;

// What the main window does beyond its buttons and read-outs, made and
// wired together: the keys, following a train, tooltips, the chart, the
// screen reader's names, opening line files and feeds, the line editor, and
// the one runner every way of running something goes through. Each feature
// hears of what runs from the traffic and of the others by signals.
class TWindowFeatures : public QObject {
    Q_OBJECT

public:
    // `cityLine` makes the city line as the window runs it.
    TWindowFeatures(TForm1& window, TTraffic& traffic, const TMapView& view, TPlaybackSpeed& speed,
                    TFillLayout& layout, std::function<std::unique_ptr<TTrafficModel>()> cityLine);

    // A source in place of what runs.
    void Run(TRunSource source);
    // A line file or a feed, as Ctrl+O opens it once chosen.
    void Open(const QString& path);
    // Drawing and saving line files.
    TLineEditor& Editor() const { return *LineEditor; }
    // Before the window closes: whether nothing unsaved is lost, or the user
    // lets it go.
    bool MayClose();

private:
    void ConnectKeys();
    // What a timetable changes: the speeds offered, "Sens", the key to go
    // to a time.
    void TimetableChanged();
    // Asks for a time, and takes the trains there.
    void GoToTime();
    // The panel column, the keys and the focus for editing, or for running.
    void EditingChanged(bool editing);

    TForm1& Window;
    TTraffic& Traffic;
    TPlaybackSpeed& Speed;
    TFillLayout& Layout;
    TRunner* Runner = nullptr;
    TWindowKeys* Keys = nullptr;
    TFollowedTrain* Follow = nullptr;  // the train the user follows
    TMapZoom* Zoom = nullptr;
    TTimeDistanceChart* Chart = nullptr;
    TClockLabel* Clock = nullptr;  // the timetable's time of day, over the map
    TLineFileOpener* Opener = nullptr;
    TLineEditor* LineEditor = nullptr;
    TEditPanel* EditPanel = nullptr;  // the column while editing, in place of the read-outs
    QWidget* FocusBeforeEditing = nullptr;
};

}  // namespace Mivel
