#pragma once

#include "app/layout/MapView.h"
#include "app/ReadoutBox.h"
#include "app/sound/BellPlayer.h"
#include "app/sound/EventBeeps.h"
#include "app/sound/SystemSound.h"
#include "app/Timer.h"
#include "display/MapFrame.h"

#include <QRegion>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

class QFrame;
class QLabel;
class QPaintEvent;
class QPushButton;

namespace Mivel {

class TFillLayout;
class TPaintBox;
class TPlaybackSpeed;
class TTraffic;
class TTrafficModel;
class TWindowFeatures;
class TWindowSight;

// The main window: the map with its trains, the read-out panel and the
// buttons. Closing it ends the program. What it does beyond them is made
// and wired by TWindowFeatures.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    // Looks for the map in the usual places.
    TForm1();
    explicit TForm1(std::string mapPath);

    void FormCreate();
    void FormPaint(QPaintEvent* event);
    void Timer1Timer();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void BitBtn1Click();

    // What runs, the city line or a line file, for whatever shows it or
    // acts on it.
    TTraffic& Traffic() const { return *Running; }
    // How the map is scaled on screen.
    const TMapView& View() const { return MapView; }
    // Shows the part of the map `view` shows, zoomed as it says, kept
    // within the map's edges; its fitted scale stays the window's.
    void ShowMapView(const TFrameView& view);
    // What the window does beyond its buttons: opening, editing, the keys…
    TWindowFeatures& Features() const { return *Wiring; }
    // How it starts, as the command line asks; false for a speed what runs
    // is not offered.
    bool SetSpeed(int ticksPerEvent);
    void SetSoundPlayer(std::unique_ptr<TBellPlayer> player);
    void SetMuted(bool muted);
    bool Muted() const { return Sound.Muted(); }

    // For the features: the title, when the speed, a pause, the sound or
    // the file shown changed; and the window's size, when the chart shows.
    void RefreshTitle();
    // Lays the map out at a scale that leaves room on the screen for the
    // column and the chart when shown, and sizes the window to `wanted`:
    // at least the base size, and no more than the screen unless the base
    // size is.
    void FitWindowToMap(QSize wanted);


    TPaintBox* PaintBox1 = nullptr;  // the map
    QPushButton* BitBtn1 = nullptr;  // "QUITTER"
    QFrame* Panel1 = nullptr;  // the read-outs, each box captioned by the label of the same number
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    TReadoutBox* Edit1 = nullptr;  // the line's length
    TReadoutBox* Edit2 = nullptr;  // the timer's period, ms
    TReadoutBox* Edit3 = nullptr;  // train 1's x
    TReadoutBox* Edit4 = nullptr;  // train 1's y
    TReadoutBox* Edit5 = nullptr;  // slope of train 1's segment
    TReadoutBox* Edit6 = nullptr;  // intercept of train 1's segment
    TReadoutBox* Edit7 = nullptr;  // trains launched
    QPushButton* Button1 = nullptr;  // "Sens"
    TReadoutBox* Edit9 = nullptr;      // train 1's direction, under "Sens"
    QPushButton* Button2 = nullptr;  // "Play"
    QPushButton* Button3 = nullptr;  // "Pause"
    TTimer Timer1{1};  // FormCreate sets the real period before the first tick

signals:
    // The map is shown at another scale or zoom, or another part of it.
    void ViewChanged();

private:
    void CreateControls();
    void ShowReadouts(const TReadouts& readouts);
    // Brings the screen up to the ticks nobody saw.
    void CatchUpScreen();
    // Draws the frame at the scale the map is now shown at.
    void FitFrameToView();
    // Everything that follows from another map and trains.
    void TrafficReplaced();

    // A city line as the window runs it: its map from MapPath, its beeps
    // through the window's.
    std::unique_ptr<TTrafficModel> CityLine();

    const std::string MapPath;
    TSystemSound Sound;  // what each beep plays
    TTraffic* Running = nullptr;  // what runs: the city line or a line file
    TPlaybackSpeed* Speed = nullptr;  // ticks per timer event
    TMapView MapView;
    TWindowSight* Sight = nullptr;  // whether anybody can see the window
    TScreen Screen;
    TFillLayout* Layout = nullptr;
    TEventBeeps Beeps;
    TWindowFeatures* Wiring = nullptr;
    std::vector<QRect> Damage;  // this event's rectangles, not yet marked for painting
    bool ScreenBehind = false;  // ticks ran while nobody saw the window
    bool FrameGuessed = false;  // the window was fitted before it was shown
    QSize ShownMapSize;  // the map's size as the window was last fitted to it
};

}  // namespace Mivel
