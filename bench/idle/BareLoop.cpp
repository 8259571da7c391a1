// The yardstick for the program's idle cost: a plain widget that repaints
// one small rectangle every 10 ms from a backing image, and does nothing else.
//   mivel-bareloop

#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace {

// The main window's size, so that both windows cost the X server alike.
constexpr QSize WindowSize{862, 607};
// About one train's label.
constexpr QRect Repainted{100, 100, 45, 15};

class TBareLoop : public QWidget {
public:
    TBareLoop() : Backing(WindowSize, QImage::Format_RGB32)
    {
        setWindowTitle(QStringLiteral("Bare loop"));
        setAttribute(Qt::WA_OpaquePaintEvent);
        resize(WindowSize);
        Backing.fill(Qt::darkCyan);
        Timer.setTimerType(Qt::PreciseTimer);  // as the program's timer
        connect(&Timer, &QTimer::timeout, this, [this] { update(Repainted); });
        Timer.start(10);
    }

protected:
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

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    TBareLoop loop;
    loop.show();
    return application.exec();
}
