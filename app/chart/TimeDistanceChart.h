#pragma once

#include "app/chart/ChartSpan.h"
#include "display/chart/ChartImage.h"

#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>

class QComboBox;

namespace Mivel {

class TChartRecorder;
class TFollowedTrain;
class TPlaybackSpeed;
class TTraffic;

// The time–distance chart under the map: one line's trains, each a trace of
// its distance along the line against the running time, now at the right
// edge. It samples what runs, shown or not, seen or not, and draws only
// while shown and seen: into an image that scrolls, a column at a time.
// Hidden until the user asks for it; a chooser picks the line when there
// are several, and following a train shows its line.
class TTimeDistanceChart : public QWidget {
    Q_OBJECT

public:
    TTimeDistanceChart(TTraffic& traffic, const TPlaybackSpeed& speed, TFollowedTrain& follow, QWidget* parent);
    ~TTimeDistanceChart() override;

    // G: shows the chart, or hides it.
    void Toggle();
    // While suspended (the line editor edits) the chart stays hidden, and
    // comes back after as the user had it.
    void SetSuspended(bool suspended);

    int ShownLine() const { return Line; }
    void ShowLine(int index);
    double SpanSeconds() const;
    const TChartRecorder& Recorder() const { return *Samples; }
    // The chart as last drawn, and where its parts stand in it.
    const QImage& Image() const { return Picture.Image(); }
    const TChartGeometry& Geometry() const { return Picture.Geometry(); }

    static constexpr int DesignHeight = 220;

signals:
    // Shown or hidden: the window makes room, or takes it back.
    void ShownChanged();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void Restart();
    // What is drawn of the line shown; what its timetable has in store is
    // worked out afresh when `fresh`, or when a column was completed since.
    TChartScene Scene(bool fresh);
    void TickRun();
    void Ticked();
    void FollowChanged();
    // The column width for the span at this size, and everything drawn again.
    void Respan();
    void Redraw();
    void Describe();
    void ShowToolTip(QPoint at, QPoint globalAt);
    void PlaceChooser();
    // The followed train's index on the line shown, or -1.
    int FollowedHere() const;
    int ImageWidth() const;
    double TicksPerSecond() const;

    TTraffic& Traffic;
    const TPlaybackSpeed& Speed;
    TFollowedTrain& Follow;
    QComboBox* const Chooser;
    std::unique_ptr<TChartRecorder> Samples;
    QStringList Names;  // the lines', for the description
    TChartImage Picture;
    std::optional<TChartSamples> Coming;
    std::int64_t ComingColumn = -1;  // the last complete column it was worked out at
    TChartSpan Span;
    int Line = 0;
    bool Wanted = false;     // as G left it
    bool Suspended = false;
    bool Stale = true;       // the picture waits to be drawn afresh once shown
    std::uint64_t NextForget = 0;
    // What the column width was last worked out for.
    QSize SpannedSize;
    double SpannedRatio = 0;
    // What the description last told.
    struct TDescribed {
        int Running = -1;
        double Seconds = 0;
        int Line = -1;
    } Described;
};

}  // namespace Mivel
