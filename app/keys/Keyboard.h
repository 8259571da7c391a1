#pragma once

#include <QObject>

#include <vector>

class QShortcut;
class QWidget;

namespace Mivel {

// The main window's keys, working wherever the focus is in the window (an
// edit box keeps the letters typed into it). Each key is a signal, which the
// window ties to what the key does.
class TWindowKeys : public QObject {
    Q_OBJECT

public:
    explicit TWindowKeys(QWidget* window);

    // The keys about what runs (P, S, + and -, Ctrl+0, Ctrl+S, M, ] and [)
    // work, or do nothing, as while a line file is edited.
    void SetRunning(bool running);
    bool IsRunning() const { return Running; }
    // The key to go to a time works only while what runs has a clock.
    void SetClockShown(bool shown);

signals:
    void PlayOrPause();      // P
    void Reverse();          // S
    void Quit();             // Ctrl+Q
    void Faster();           // + (and =, the same key unshifted)
    void Slower();           // -
    void RealTime();         // Ctrl+0
    void Screenshot();       // Ctrl+S
    void FullScreen();       // F11
    void Back();             // Escape: leave full screen, else stop following
    void NextTrain();        // ]
    void PreviousTrain();    // [
    void Mute();             // M
    void OpenLineFile();     // Ctrl+O
    void OpenCityLine();     // Ctrl+Shift+O
    void Chart();            // G: the time–distance chart
    void Help();             // F1: the table of the keys
    void GoToTime();         // Ctrl+G: a time of the timetable's day
    void ZoomIn();           // Ctrl+Plus (and Ctrl+=, unshifted)
    void ZoomOut();          // Ctrl+Minus
    void ShowWholeMap();     // Ctrl+1: back to the whole map, zoomed out

private:
    void EnableClockKey();

    std::vector<QShortcut*> RunningKeys;
    QShortcut* ClockKey = nullptr;
    bool Running = true;
    bool ClockShown = false;
};

}  // namespace Mivel
