#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;
class QWindow;

namespace Mivel {

// Whether anybody can see a window. Once it has been on screen, it is out of
// sight while it is minimised, while the window system shows none of it, or
// while other windows wholly cover it (as an X server without compositing
// tells). A window never shown is never out of sight: whoever drives it
// unshown still sees all it does.
class TWindowSight : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT

public:
    explicit TWindowSight(QWidget& window);
    ~TWindowSight() override;

    bool OutOfSight() const { return Out; }

    // When the window comes back into sight, before it is painted again.
    std::function<void()> OnBackInSight;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    void Watch();
    void Update();

    QWidget* const Window;  // kept apart: events still come while the window is destroyed
    QPointer<QWindow> Handle;
    bool BeenSeen = false;
    bool Covered = false;
    bool Out = false;
};

}  // namespace Mivel
