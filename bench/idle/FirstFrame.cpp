// How long a program takes to show its first frame: from starting it to the
// moment a given point of the screen, inside where its window opens, first
// changes. The program is ended then.
//   mivel-firstframe X Y PROGRAM [ARGUMENT...]
// Prints the milliseconds; exits 1 when nothing changed within ten seconds.

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QThread>

#include <cstdio>

namespace Mivel {

namespace {

constexpr int PatienceMs = 10000;

QRgb PixelAt(QScreen& screen, int x, int y)
{
    return screen.grabWindow(0, x, y, 1, 1).toImage().pixel(0, 0);
}

}  // namespace

}  // namespace Mivel

using namespace Mivel;

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fputs("usage: mivel-firstframe X Y PROGRAM [ARGUMENT...]\n", stderr);
        return 2;
    }
    QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    bool xOk = false;
    bool yOk = false;
    const int x = arguments[1].toInt(&xOk);
    const int y = arguments[2].toInt(&yOk);
    if (!xOk || !yOk) {
        std::fprintf(stderr, "mivel-firstframe: not a point: %s %s\n", argv[1], argv[2]);
        return 2;
    }
    QScreen& screen = *QGuiApplication::primaryScreen();
    const QRgb before = PixelAt(screen, x, y);

    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    QElapsedTimer clock;
    clock.start();
    program.start(arguments[3], arguments.mid(4));
    double shownAfter = -1;
    while (clock.elapsed() < PatienceMs) {
        if (PixelAt(screen, x, y) != before) {
            shownAfter = static_cast<double>(clock.nsecsElapsed()) / 1e6;
            break;
        }
        QThread::usleep(500);
    }
    program.kill();
    program.waitForFinished();
    if (shownAfter < 0) {
        std::fprintf(stderr, "mivel-firstframe: nothing showed at %d,%d within %d ms\n", x, y, PatienceMs);
        return 1;
    }
    std::printf("%.1f\n", shownAfter);
    return 0;
}
