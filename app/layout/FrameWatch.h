#pragma once

#include <QObject>

class QWidget;

namespace Mivel {

// Tells once, after each time a top-level window is shown, that the window
// manager's frame around it is known: until then a window can only be sized
// on a guess of it.
class TFrameWatch : public QObject {
    Q_OBJECT

public:
    explicit TFrameWatch(QWidget* window);

signals:
    void FrameKnown();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* const Window;
    bool Waiting = false;
};

}  // namespace Mivel
