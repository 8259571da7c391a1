#include "app/Unit1.h"

#include "app/Application.h"
#include "app/Controls.h"
#include "app/editor/LineEditor.h"
#include "app/keys/PlaybackSpeed.h"
#include "app/layout/DamageMerging.h"
#include "app/layout/FillLayout.h"
#include "app/layout/FrameWatch.h"
#include "app/layout/ScreenPlacement.h"
#include "app/PaintBox.h"
#include "app/Panel.h"
#include "app/sight/WindowSight.h"
#include "app/WindowFeatures.h"
#include "app/WindowTitle.h"
#include "display/MapLocation.h"
#include "traffic/CityTraffic.h"
#include "traffic/Traffic.h"

#include <QApplication>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

#include <iterator>
#include <utility>
#include <vector>

namespace Mivel {

// The font is wider than the one the layout was drawn for: a caption that
// would now run under its box moves left instead.
static void KeepClear(QLabel* caption, const QWidget* box)
{
    const int overlap = caption->geometry().right() + 2 - box->x();
    if (overlap > 0)
        caption->move(caption->x() - overlap, caption->y());
}

TForm1::TForm1() : TForm1(FindMapFile(QCoreApplication::applicationDirPath().toStdString())) {}

TForm1::TForm1(std::string mapPath)
    : MapPath(std::move(mapPath)), Sound(&QApplication::beep), Beeps([this] { Sound.Beep(); })
{
    setObjectName("Form1");
    setWindowTitle("Mivel");
    setFont(FormFont());
    CreateControls();
    move(172, 131);
    resize(862, 607);

    Running = new TTraffic(CityLine(), this);
    Speed = new TPlaybackSpeed(this);
    Screen.CopyToScreen = [this](const TRect& r) { Damage.emplace_back(MapView.FrameToBox(r)); };
    PaintBox1->OnPaint = [this](QPaintEvent* event) {
        // The window's ratio can change while it stays on one screen, which
        // Qt 6.4 reports to no widget; the map is then painted again, and
        // the frame is fitted to the new ratio first.
        if (devicePixelRatioF() != MapView.DevicePixelRatio)
            FitFrameToView();
        FormPaint(event);
    };
    Timer1.OnTimer = [this] { Timer1Timer(); };
    Timer1.OnSwitched = [this] { RefreshTitle(); };
    Sound.OnMutedChanged = [this] { RefreshTitle(); };
    connect(Speed, &TPlaybackSpeed::Changed, this, [this] { RefreshTitle(); });
    Layout->OnScaleChanged = [this] { FitFrameToView(); };
    OnClick(Button1, [this] { Button1Click(); });
    OnClick(Button2, [this] { Button2Click(); });
    OnClick(Button3, [this] { Button3Click(); });
    OnClick(BitBtn1, [this] { BitBtn1Click(); });
    connect(Running, &TTraffic::Replaced, this, [this] { TrafficReplaced(); });
    // A jump draws the whole frame afresh, and the panel tells the trains then.
    connect(Running, &TTraffic::Jumped, this, [this] {
        ShowReadouts(Running->Trains()->Readouts());
        PaintBox1->update();
    });
    // Fitted before it was shown, on a guess of its frame, the window is
    // fitted again if its real frame takes it past the screen's room.
    connect(new TFrameWatch(this), &TFrameWatch::FrameKnown, this, [this] {
        if (std::exchange(FrameGuessed, false) && !screen()->availableGeometry().contains(frameGeometry())) {
            FitWindowToMap(size());
            move(PlaceOnScreen(frameGeometry(), screen()->availableGeometry()));
        }
    });
    Sight = new TWindowSight(*this);
    Sight->OnBackInSight = [this] { CatchUpScreen(); };
    Wiring = new TWindowFeatures(*this, *Running, MapView, *Speed, *Layout, [this] { return CityLine(); });

    // A failed creation step is reported like any handler's; the window stays.
    GuardHandler([this] { FormCreate(); });
    FitFrameToView();
}

void TForm1::CreateControls()
{
    auto* client = new QWidget;
    client->setFixedSize(TFillLayout::ControlsExtent);

    PaintBox1 = new TPaintBox(client);
    PaintBox1->setObjectName("PaintBox1");
    PaintBox1->setGeometry(16, 16, PaintBoxWidth, PaintBoxHeight);
    BitBtn1 = MakeButton(client, "BitBtn1", "QUITTER", {744, 544, 97, 41});

    Panel1 = new TPanel(client);
    Panel1->setObjectName("Panel1");
    Panel1->setGeometry(720, 32, 129, 225);
    Label1 = MakeLabel(Panel1, "Label1", "Distance :", {8, 8, 48, 13});
    Label2 = MakeLabel(Panel1, "Label2", "Timer :", {8, 32, 32, 13});
    Label3 = MakeLabel(Panel1, "Label3", "x :", {48, 72, 11, 13});
    Label4 = MakeLabel(Panel1, "Label4", "y :", {48, 96, 11, 13});
    Label5 = MakeLabel(Panel1, "Label5", "a :", {48, 128, 12, 13});
    Label6 = MakeLabel(Panel1, "Label6", "b :", {48, 152, 12, 13});
    Label7 = MakeLabel(Panel1, "Label7", "Nrame :", {24, 192, 37, 13});
    Edit1 = MakeEdit(Panel1, "Edit1", {64, 8, 57, 21});
    Edit1->SetReadOnly(true);
    Edit2 = MakeEdit(Panel1, "Edit2", {64, 32, 57, 21});
    Edit3 = MakeEdit(Panel1, "Edit3", {64, 72, 57, 21});
    Edit4 = MakeEdit(Panel1, "Edit4", {64, 96, 57, 21});
    Edit5 = MakeEdit(Panel1, "Edit5", {64, 128, 57, 21});
    Edit6 = MakeEdit(Panel1, "Edit6", {64, 152, 57, 21});
    Edit7 = MakeEdit(Panel1, "Edit7", {64, 192, 57, 21});
    const std::pair<QLabel*, TReadoutBox*> captions[] = {{Label1, Edit1}, {Label2, Edit2},
                                                       {Label3, Edit3}, {Label4, Edit4},
                                                       {Label5, Edit5}, {Label6, Edit6},
                                                       {Label7, Edit7}};
    for (const auto& [caption, box] : captions)
        KeepClear(caption, box);

    Button1 = MakeButton(client, "Button1", "Sens", {744, 312, 89, 41});
    Edit9 = MakeEdit(client, "Edit9", {744, 360, 89, 21});
    Button2 = MakeButton(client, "Button2", "Play", {744, 392, 41, 33});
    Button3 = MakeButton(client, "Button3", "Pause", {800, 392, 41, 33});

    // Up to the design size controls never move or stretch, and the window
    // scrolls when too small; beyond it the map grows.
    auto* scroller = new QScrollArea;
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->setWidget(client);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroller);
    Layout = new TFillLayout(scroller, client, PaintBox1, {Panel1, Button1, Edit9, Button2, Button3, BitBtn1});

    QWidget* const tabOrder[] = {BitBtn1, Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7,
                                 Button1, Edit9, Button2, Button3};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
    BitBtn1->setFocus();
}

std::unique_ptr<TTrafficModel> TForm1::CityLine()
{
    return std::make_unique<TCityTraffic>(MapPath, [this] { Beeps.Beep(); });
}

void TForm1::FormCreate()
{
    // The city line was built with its trains parked, and its map loaded,
    // as the model was made; here its numbers are shown and a map that
    // could not be loaded is told.
    const TTrafficModel& model = *Running->Trains();
    SetText(Edit1, model.Distance());
    Timer1.SetInterval(model.TickInterval());
    SetText(Edit2, IntToText(model.TickInterval()));
    if (!model.MapError().empty())
        throw TFileError(model.MapError(), QFileInfo(QString::fromStdString(MapPath)).absoluteFilePath().toStdString());
}

void TForm1::FormPaint(QPaintEvent* event)
{
    // Only the damaged rectangles are copied, not their bounding box, which
    // for two trains far apart would be most of the map. The frame is in
    // device pixels: each rectangle is copied pixel for pixel.
    QPainter painter(PaintBox1);
    const QImage& frame = Running->Model().Frame();
    const TRect frameArea = Bounds(0, 0, frame.width(), frame.height());
    const QRegion onMap = event->region().intersected(MapView.FrameToBox(frameArea));
    const double ratio = MapView.DevicePixelRatio;
    for (const QRect& r : onMap) {
        const TRect source = IntersectRect(MapView.BoxToFrame(r), frameArea);
        const QRect from(source.Left, source.Top, source.Width(), source.Height());
        const QRectF to(from.x() / ratio, from.y() / ratio, from.width() / ratio, from.height() / ratio);
        // Nothing is drawn outside `to` anyway; clipped to it, the painter
        // meets a plain rectangle instead of the whole region, and copies
        // rows instead of filling pixel by pixel.
        painter.setClipRect(to);
        painter.drawImage(to, frame, from);
    }
    painter.setClipping(false);
    for (const QRect& r : event->region().subtracted(onMap))
        painter.fillRect(r, palette().window());
}

void TForm1::FitFrameToView()
{
    // Zoomed in, the same part of the map stays in view at the new scale.
    const double before = MapView.FrameScale();
    MapView.WindowScale = Layout->WindowScale();
    MapView.DevicePixelRatio = devicePixelRatioF();
    if (MapView.Zoom != 1)
        MapView.Origin = (QPointF(MapView.Origin) * (MapView.FrameScale() / before)).toPoint();
    ShowMapView(MapView.Frame());
    PaintBox1->update();
}

void TForm1::ShowMapView(const TFrameView& view)
{
    const TFrameView shown = Clamped(
        {MapView.WindowScale * MapView.DevicePixelRatio, view.Zoom, view.Origin, MapView.DevicePixelRatio},
        Running->Model().MapSize());
    const bool changed = shown != Running->Model().FrameView();
    MapView.Zoom = shown.Zoom;
    MapView.Origin = shown.Origin;
    Running->Model().SetFrameView(shown);
    if (!changed)
        return;
    PaintBox1->update();
    emit ViewChanged();
}

void TForm1::Timer1Timer()
{
    // A map being edited has no trains, and the timer is held meanwhile.
    if (!Running->Trains())
        return;
    // Fast-forward runs several whole ticks per event; only the last one's
    // panel texts are shown, and the screen catches up with all of them.
    // While nobody sees the window the trains only move on: nothing is
    // drawn, set or painted until it is seen again.
    const int ticks = Speed->TicksPerEvent();
    Beeps.StartEvent(ticks);
    if (Sight->OutOfSight()) {
        Running->AdvanceUnseen(ticks);
        ScreenBehind = true;
        return;
    }
    Running->Advance(ticks, Screen);
    ShowReadouts(Running->Trains()->Readouts());
    // The screen is only painted once the event is over, with one update
    // that covers all its rectangles.
    PaintBox1->update(MergeDamage(Damage));
    Damage.clear();
}

void TForm1::CatchUpScreen()
{
    if (!std::exchange(ScreenBehind, false) || !Running->Trains())
        return;
    Running->CatchUp();
    ShowReadouts(Running->Trains()->Readouts());
    PaintBox1->update();
}

void TForm1::ShowReadouts(const TReadouts& readouts)
{
    SetText(Edit3, readouts.Edit3);
    SetText(Edit4, readouts.Edit4);
    SetText(Edit5, readouts.Edit5);
    SetText(Edit6, readouts.Edit6);
    SetText(Edit7, readouts.Edit7);
    SetText(Edit9, readouts.Edit9);
    SetText(Edit2, IntToText(Timer1.Interval()));
}

void TForm1::RefreshTitle()
{
    // The name of lines not saved carries the desktop's unsaved mark.
    const TLineEditor& editor = Wiring->Editor();
    const QString name = Running->Model().Name() + (editor.MarksUnsaved() ? QStringLiteral("[*]") : QString());
    setWindowTitle(editor.Editing()
                       ? EditorWindowTitle(name)
                       : MainWindowTitle(Speed->TicksPerEvent(), !Timer1.Enabled(), Sound.Muted(), name));
    setWindowModified(editor.Modified());
}

void TForm1::Button1Click()
{
    if (TTrafficModel* trains = Running->Trains())
        trains->Reverse();
}

void TForm1::Button2Click()
{
    Timer1.SetEnabled(true);
    if (const TTrafficModel* trains = Running->Trains())
        Timer1.SetInterval(trains->TickInterval());
}

void TForm1::Button3Click()
{
    Timer1.SetEnabled(false);
}

void TForm1::BitBtn1Click()
{
    if (!Wiring->MayClose())
        return;
    // Later ticks and paints find no bitmap and draw nothing, whichever
    // model runs.
    Running->Model().ReleaseFrame();
    close();
}

bool TForm1::SetSpeed(int ticksPerEvent)
{
    return Speed->Set(ticksPerEvent);
}

void TForm1::SetSoundPlayer(std::unique_ptr<TBellPlayer> player)
{
    Sound.SetPlayer(std::move(player));
}

void TForm1::SetMuted(bool muted)
{
    Sound.SetMuted(muted);
}

void TForm1::TrafficReplaced()
{
    Damage.clear();
    // A map being edited has no trains: nothing ticks until trains run again.
    const TTrafficModel* trains = Running->Trains();
    if (trains) {
        SetText(Edit1, trains->Distance());
        Timer1.SetInterval(trains->TickInterval());
        SetText(Edit2, IntToText(trains->TickInterval()));
        ShowReadouts(trains->Readouts());
    }
    // Another map is shown whole; the same one, as the edited lines or the
    // lines run from the editor, as it was.
    if (Running->Model().MapSize() != ShownMapSize) {
        MapView.Zoom = 1;
        MapView.Origin = {};
    }
    FitWindowToMap({});
    Timer1.SetHeld(!trains);
    Timer1.SetEnabled(true);
    RefreshTitle();
}

void TForm1::FitWindowToMap(QSize wanted)
{
    // A map no larger than the city's is shown at its size; a larger one, to
    // fit the screen with the column beside it; either, with the chart under
    // it, to fit the screen with both.
    const QSize mapSize = Running->Model().MapSize();
    // Until the window is shown its frame is unknown: a title bar's height
    // stands for it.
    const QSize frame = isVisible() ? frameGeometry().size() - geometry().size()
                                    : QSize(0, style()->pixelMetric(QStyle::PM_TitleBarHeight));
    FrameGuessed = !isVisible();
    const QSize room = screen()->availableGeometry().size() - frame;
    const bool small = mapSize.width() <= PaintBoxWidth && mapSize.height() <= PaintBoxHeight;
    Layout->SetMap(mapSize, small && !Layout->BelowShown() ? 1 : Layout->FitScale(mapSize, room));
    if (!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
        const QSize before = size();
        resize(wanted.boundedTo(room).expandedTo(Layout->BaseSize()));
        // Grown where it stood, the window could reach past the screen's
        // edge and hide part of the map.
        if (size() != before)
            move(PlaceOnScreen(QRect(pos(), size() + frame), screen()->availableGeometry()));
    }
    ShownMapSize = mapSize;
    FitFrameToView();
}

}  // namespace Mivel
