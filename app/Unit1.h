#pragma once

#include "EventBeeps.h"
#include "MapFrame.h"
#include "MapView.h"
#include "PlaybackSpeed.h"
#include "Simulation.h"
#include "Timer.h"

#include <QRegion>
#include <QWidget>

#include <string>
#include <vector>

class QFrame;
class QLabel;
class QLineEdit;
class QPaintEvent;
class QPushButton;
class TFillLayout;
class TFollowedRame;
class TPaintBox;
class TWindowSight;

// The main window: the map with its trains, the read-out panel and the
// buttons. Closing it ends the program.
class TForm1 : public QWidget {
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

    TPaintBox* PaintBox1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QFrame* Panel1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QLineEdit* Edit5 = nullptr;
    QLineEdit* Edit6 = nullptr;
    QLineEdit* Edit7 = nullptr;
    QPushButton* Button1 = nullptr;
    QLineEdit* Edit9 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    TTimer Timer1{1};  // FormCreate sets the real period before the first tick

    TSimulation Sim;
    TMapFrame Frame;
    TPlaybackSpeed Speed;  // ticks per timer event
    TMapView View;         // how the map is scaled on screen
    TFollowedRame* Follow = nullptr;  // the train the user follows
    TWindowSight* Sight = nullptr;    // whether anybody can see the window

private:
    void CreateControls();
    void ShowReadouts(const TReadouts& readouts);
    // Brings the screen up to the ticks nobody saw.
    void CatchUpScreen();
    void RefreshTitle();
    // Draws the frame at the scale the map is now shown at.
    void FitFrameToView();

    const std::string MapPath;
    TScreen Screen;
    TFillLayout* Layout = nullptr;
    TEventBeeps Beeps;
    TReadouts LatestReadouts;     // the last tick's panel texts, shown once its event is over
    std::vector<QRegion> Damage;  // this event's rectangles, not yet marked for painting
    bool ScreenBehind = false;    // ticks ran while nobody saw the window
};
