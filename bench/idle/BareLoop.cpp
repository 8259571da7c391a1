// The yardstick for the program's idle cost: a plain widget that repaints
// one small rectangle every 10 ms from a backing image, and does nothing else.
// It opens where the program's window opens, at its size, and its backing
// follows the window's size, so that maximised it repaints a whole
// maximised window as the program does.
//   mivel-bareloop

#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QTimer>
#include <QWidget>

namespace Mivel {

namespace {

// The main window's place and size, so that both windows cost the X server alike.
constexpr QPoint WindowPlace{172, 131};
constexpr QSize WindowSize{862, 607};
// About one train's label.
constexpr QRect Repainted{100, 100, 45, 15};

class TBareLoop : public QWidget {
public:
    TBareLoop()
    {
        setWindowTitle(QStringLiteral("Bare loop"));
        setAttribute(Qt::WA_OpaquePaintEvent);
        move(WindowPlace);
        resize(WindowSize);
        Timer.setTimerType(Qt::PreciseTimer);  // as the program's timer
        connect(&Timer, &QTimer::timeout, this, [this] { update(Repainted); });
        Timer.start(10);
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        Backing = QImage(event->size(), QImage::Format_RGB32);
        Backing.fill(Qt::darkCyan);
    }

    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        for (const QRect& r : event->region())
            painter.drawImage(r.topLeft(), Backing, r);
    }

private:
    QImage Backing;
    QTimer Timer;
};

}  // namespace

}  // namespace Mivel

using namespace Mivel;

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    TBareLoop loop;
    loop.show();
    return application.exec();
}
