#include "tests/app/ScreenReadBack.h"

#include "app/PaintBox.h"
#include "app/Unit1.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

namespace Mivel {

void Settle(TForm1& form)
{
    std::uint32_t before = 0;
    do {
        before = form.Sim.TickCounter;
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    } while (form.Sim.TickCounter != before);
}

QImage OnScreen(TForm1& form)
{
    const QPoint origin = form.PaintBox1->mapTo(&form, QPoint(0, 0));
    QImage screen = QGuiApplication::primaryScreen()
                        ->grabWindow(form.winId(), origin.x(), origin.y(), form.PaintBox1->width(),
                                     form.PaintBox1->height())
                        .toImage()
                        .convertToFormat(QImage::Format_RGB32);
    screen.setDevicePixelRatio(1);  // compared and painted on in its own pixels
    return screen;
}

}  // namespace Mivel
