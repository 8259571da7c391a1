#include "app/WindowFeatures.h"

#include "app/accessibility/AccessibleNames.h"
#include "app/Application.h"
#include "app/chart/TimeDistanceChart.h"
#include "app/clock/ClockLabel.h"
#include "app/clock/TimeDialog.h"
#include "app/editor/EditPanel.h"
#include "app/editor/LineEditor.h"
#include "app/feed/FeedOpener.h"
#include "app/follow/FollowedTrain.h"
#include "app/keys/Keyboard.h"
#include "app/keys/KeyTable.h"
#include "app/keys/MapMenu.h"
#include "app/keys/PlaybackSpeed.h"
#include "app/layout/FillLayout.h"
#include "app/opening/LineFileOpener.h"
#include "app/overlay/Notice.h"
#include "app/PaintBox.h"
#include "app/running/Runner.h"
#include "app/running/RunSource.h"
#include "app/screenshots/Screenshots.h"
#include "app/tooltips/TrainToolTips.h"
#include "app/Unit1.h"
#include "app/zoom/MapZoom.h"
#include "line/LineFileLimits.h"
#include "traffic/Traffic.h"

#include <QFrame>
#include <QPushButton>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <initializer_list>
#include <optional>
#include <utility>

namespace Mivel {

namespace {

// The last time of a timetable's day.
constexpr std::int64_t LatestTime = (MaxClockHours * 60 + 59) * 60 + 59;

}  // namespace

TWindowFeatures::TWindowFeatures(TForm1& window, TTraffic& traffic, const TMapView& view, TPlaybackSpeed& speed,
                                 TFillLayout& layout, std::function<std::unique_ptr<TTrafficModel>()> cityLine)
    : QObject(&window), Window(window), Traffic(traffic), Speed(speed), Layout(layout)
{
    Runner = new TRunner(traffic, std::move(cityLine), this);
    // The city line's numbers, and a map that could not be loaded, are told
    // as at start-up; the window stays.
    connect(Runner, &TRunner::CityLineRuns, this, [this] { GuardHandler([this] { Window.FormCreate(); }); });

    Keys = new TWindowKeys(&window);
    ConnectKeys();
    // The keys to be found without the README: on the map's menu, and in a
    // table F1 shows.
    new TMapMenu(*Keys, window.PaintBox1);
    new TKeyTable(*Keys, &window);
    NameForAssistiveTechnology({{window.Label1, window.Edit1}, {window.Label2, window.Edit2},
                                {window.Label3, window.Edit3}, {window.Label4, window.Edit4},
                                {window.Label5, window.Edit5}, {window.Label6, window.Edit6},
                                {window.Label7, window.Edit7}},
                               window.Edit9, traffic, window.PaintBox1);
    new TTrainToolTips(traffic, view, window.PaintBox1);
    Follow = new TFollowedTrain(traffic, view, window.PaintBox1, speed);
    Clock = new TClockLabel(traffic, window.PaintBox1);
    Follow->CornerTaken = [clock = Clock]() -> std::optional<Qt::Corner> {
        return clock->isHidden() ? std::nullopt : std::optional(TClockLabel::Corner);
    };
    connect(&traffic, &TTraffic::Replaced, this, &TWindowFeatures::TimetableChanged);
    // Made after what else the map's mouse does, so that it sees a press
    // first and tells a drag from a click.
    Zoom = new TMapZoom(window, window.PaintBox1);
    connect(Keys, &TWindowKeys::ZoomIn, Zoom, &TMapZoom::ZoomIn);
    connect(Keys, &TWindowKeys::ZoomOut, Zoom, &TMapZoom::ZoomOut);
    connect(Keys, &TWindowKeys::ShowWholeMap, Zoom, &TMapZoom::Fit);
    // The train followed stays in view, and its card in the corner farthest
    // from where it shows. The whole map shown, there is nothing to move:
    // a tick need not look the train up.
    const auto keepFollowedInView = [this] {
        const TTrafficModel* trains = Traffic.Trains();
        if (const int number = Follow->Selection.Selected(); number && trains && Zoom->Zoomed())
            Zoom->KeepInView(trains->Train(number).Dot);
    };
    connect(&traffic, &TTraffic::Ticked, this, keepFollowedInView);
    connect(Follow, &TFollowedTrain::SelectionChanged, this, keepFollowedInView);
    connect(&window, &TForm1::ViewChanged, Follow, &TFollowedTrain::Refresh);
    Chart = new TTimeDistanceChart(traffic, speed, *Follow, window.PaintBox1->parentWidget());
    Layout.SetBelow(Chart, TTimeDistanceChart::DesignHeight);
    // The window grows by the chart, or shrinks back by it.
    connect(Chart, &TTimeDistanceChart::ShownChanged, this, [this] {
        const int band = TTimeDistanceChart::DesignHeight + TFillLayout::DesignSize.height()
                         - TFillLayout::ControlsExtent.height();
        Window.FitWindowToMap(Window.size() + QSize(0, Chart->isHidden() ? -band : band));
    });

    Opener = new TLineFileOpener(&window);
    connect(Opener, &TLineFileOpener::Opened, this,
            [this](const TLineFileLoad& load) { Run(TRunSource::LineFile(load)); });
    LineEditor = new TLineEditor(traffic, view, window.PaintBox1, &window, [this] {
        // In the read-outs' place, which it takes while editing.
        EditPanel = new TEditPanel(Window.Panel1->parentWidget());
        EditPanel->setGeometry(720, 32, 129, 504);
        EditPanel->hide();
        Layout.AddToColumn(EditPanel);
        return EditPanel;
    });
    connect(LineEditor, &TLineEditor::RunEdited, Runner, &TRunner::Run);
    Opener->MayReplace = [editor = LineEditor] { return editor->MayDiscard(); };
    auto* feeds = new TFeedOpener(&window, speed);
    feeds->MayReplace = Opener->MayReplace;
    feeds->Noticed = [map = window.PaintBox1](const QString& text) { TNotice::Post(map, text); };
    connect(Opener, &TLineFileOpener::FeedChosen, feeds, &TFeedOpener::Open);
    // A network runs as lines that no file holds yet; the editor takes it
    // only when asked to edit it.
    connect(feeds, &TFeedOpener::Imported, this,
            [this](const TLineFile& file, const QImage& picture) { Run(TRunSource::Network(file, picture)); });
    connect(LineEditor, &TLineEditor::EditingChanged, this, [this](bool editing) { EditingChanged(editing); });
    // Hidden while the lines are edited, back as it was after.
    connect(LineEditor, &TLineEditor::EditingChanged, Chart, &TTimeDistanceChart::SetSuspended);
    connect(LineEditor, &TLineEditor::DocumentChanged, this, [this] { Window.RefreshTitle(); });
}

void TWindowFeatures::Run(TRunSource source)
{
    Runner->Run(std::move(source));
}

void TWindowFeatures::Open(const QString& path)
{
    Opener->Open(path);
}

bool TWindowFeatures::MayClose()
{
    return LineEditor->MayDiscard();
}

// Pressing a key is pressing its button, with all that the button does.
void TWindowFeatures::ConnectKeys()
{
    TForm1& window = Window;
    connect(Keys, &TWindowKeys::PlayOrPause, this,
            [this] { (Window.Timer1.Enabled() ? Window.Button3 : Window.Button2)->click(); });
    connect(Keys, &TWindowKeys::Reverse, window.Button1, &QPushButton::click);
    connect(Keys, &TWindowKeys::Quit, window.BitBtn1, &QPushButton::click);
    connect(Keys, &TWindowKeys::Faster, &Speed, &TPlaybackSpeed::Faster);
    connect(Keys, &TWindowKeys::Slower, &Speed, &TPlaybackSpeed::Slower);
    connect(Keys, &TWindowKeys::RealTime, this, [this] { Speed.Set(1); });
    connect(Keys, &TWindowKeys::Screenshot, this, [this] { TakeScreenshot(Traffic, Window.PaintBox1); });
    // Full screen is one flag over the window's state, so that leaving it
    // returns a maximised window to maximised.
    connect(Keys, &TWindowKeys::FullScreen, this,
            [this] { Window.setWindowState(Window.windowState() ^ Qt::WindowFullScreen); });
    // Escape undoes one thing at a time: full screen first, then editing or
    // the selection.
    connect(Keys, &TWindowKeys::Back, this, [this] {
        if (Window.isFullScreen())
            Window.setWindowState(Window.windowState() ^ Qt::WindowFullScreen);
        else if (LineEditor->Editing())
            LineEditor->Leave();
        else
            Follow->Selection.Clear();
    });
    connect(Keys, &TWindowKeys::NextTrain, this, [this] { Follow->SelectNext(); });
    connect(Keys, &TWindowKeys::PreviousTrain, this, [this] { Follow->SelectPrevious(); });
    connect(Keys, &TWindowKeys::Mute, this, [this] { Window.SetMuted(!Window.Muted()); });
    connect(Keys, &TWindowKeys::OpenLineFile, this, [this] { Opener->Choose(); });
    connect(Keys, &TWindowKeys::OpenCityLine, this, [this] {
        if (LineEditor->MayDiscard())
            Run(TRunSource::CityLine());
    });
    connect(Keys, &TWindowKeys::Chart, this, [this] { Chart->Toggle(); });
    connect(Keys, &TWindowKeys::GoToTime, this, &TWindowFeatures::GoToTime);

    window.Button1->setToolTip(tr("Reverse every train (S)"));
    window.Button2->setToolTip(tr("Resume the animation (P)"));
    window.Button3->setToolTip(tr("Pause the animation (P)"));
    window.BitBtn1->setToolTip(tr("Quit (Ctrl+Q)"));
}

void TWindowFeatures::TimetableChanged()
{
    // While a map is edited nothing runs: what ran before it stays as it was.
    const TTrafficModel* trains = Traffic.Trains();
    if (!trains)
        return;
    const bool timetabled = trains->EveryLineTimetabled();
    Speed.OfferDaySpeeds(timetabled);
    Keys->SetClockShown(trains->Clock().has_value());
    // Trips keep their own times and ways: there is nothing to reverse.
    Window.Button1->setEnabled(!timetabled);
    Window.Button1->setToolTip(timetabled ? tr("Every line runs its trips as timetabled: no train can be reversed")
                                          : tr("Reverse every train (S)"));
}

void TWindowFeatures::GoToTime()
{
    const TTrafficModel* trains = Traffic.Trains();
    const std::optional<TServiceClock> clock = trains ? trains->Clock() : std::nullopt;
    if (!clock)
        return;
    const auto now = static_cast<std::int32_t>(std::clamp<std::int64_t>(clock->Centiseconds / 100, 0, LatestTime));
    auto* dialog = new TTimeDialog(now, &Window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        if (const std::optional<std::int32_t> chosen = dialog->Chosen())
            Traffic.JumpToTime(std::int64_t{*chosen} * 100);
    });
    dialog->open();
}

void TWindowFeatures::EditingChanged(bool editing)
{
    for (QWidget* readouts :
         std::initializer_list<QWidget*>{Window.Panel1, Window.Button1, Window.Edit9, Window.Button2, Window.Button3})
        readouts->setVisible(!editing);
    if (EditPanel)
        EditPanel->setVisible(editing);
    Keys->SetRunning(!editing);
    Zoom->SetEditing(editing);
    TPaintBox* map = Window.PaintBox1;
    if (editing) {
        if (map->focusPolicy() == Qt::NoFocus)
            FocusBeforeEditing = Window.focusWidget();
        // The map takes the keys, so that Enter no longer reaches QUITTER.
        map->setFocusPolicy(Qt::StrongFocus);
        map->setFocus(Qt::OtherFocusReason);
    } else if (map->focusPolicy() != Qt::NoFocus) {
        map->setFocusPolicy(Qt::NoFocus);
        (FocusBeforeEditing ? FocusBeforeEditing : Window.BitBtn1)->setFocus(Qt::OtherFocusReason);
        FocusBeforeEditing = nullptr;
    }
    Window.RefreshTitle();
}

}  // namespace Mivel
