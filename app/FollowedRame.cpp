#include "FollowedRame.h"

#include "Notice.h"
#include "OverlayLabel.h"
#include "PaintBox.h"
#include "RameDescription.h"
#include "SelectionRing.h"
#include "Unit1.h"

#include <QAccessible>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStringList>

namespace {

constexpr int CardMargin = 8;

// Made after the map, so that it stands over it.
QLabel* MakeCard(QWidget* map)
{
    auto* card = new TOverlayLabel(map->parentWidget());
    card->setObjectName(QStringLiteral("RameCard"));
    card->setAccessibleName(QStringLiteral("Selected train"));
    // Opaque, so that rewriting it repaints the card alone, not the map.
    card->setAutoFillBackground(true);
    QPalette look = card->palette();
    look.setColor(QPalette::Window, Qt::white);
    look.setColor(QPalette::WindowText, Qt::black);
    card->setPalette(look);
    card->setFrameStyle(QFrame::Box | QFrame::Plain);
    card->setMargin(4);
    card->setTextFormat(Qt::PlainText);
    card->hide();
    return card;
}

}  // namespace

TFollowedRame::TFollowedRame(TForm1& form)
    : QObject(&form), Card(MakeCard(form.PaintBox1)), Form(form), Map(form.PaintBox1)
{
    Selection.OnChanged = [this] { Selected(); };
    Form.PaintBox1->OnPaintOver = [this](QPaintEvent* event) { PaintRing(event); };
    Map->installEventFilter(this);
}

bool TFollowedRame::eventFilter(QObject* watched, QEvent* event)
{
    // The events of the form's own life only: the map's are still sent while
    // the form is destroyed, when nothing of it may be touched.
    const QEvent::Type type = event->type();
    // The second press of two quick clicks comes as a double click: it is a
    // press like the first.
    const bool press = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
    if (watched != Map || (!press && type != QEvent::Move && type != QEvent::Resize))
        return false;
    if (press && !Form.Frame.FrameBitmap.isNull()) {
        const auto* click = static_cast<QMouseEvent*>(event);
        if (click->button() == Qt::LeftButton) {
            const QPoint at = Form.View.MapPointAt(click->position().toPoint());
            Selection.ClickAt(Form.Frame, Form.Sim, at.x(), at.y());
            return true;
        }
    }
    if (type == QEvent::Move || type == QEvent::Resize)
        PlaceCard();
    return false;
}

void TFollowedRame::SelectNext()
{
    if (MapToFollowOn())
        Selection.Next(Form.Sim);
}

void TFollowedRame::SelectPrevious()
{
    if (MapToFollowOn())
        Selection.Previous(Form.Sim);
}

bool TFollowedRame::MapToFollowOn()
{
    if (!Form.Frame.FrameBitmap.isNull())
        return true;
    TNotice::Post(Form.PaintBox1, QStringLiteral("No train can be followed without the map."));
    return false;
}

void TFollowedRame::Selected()
{
    Refresh();
    if (const int number = Selection.Selected())
        TNotice::Post(Form.PaintBox1, QStringLiteral("Rame%1 selected").arg(number));
}

void TFollowedRame::Refresh()
{
    // Nothing is drawn of the trains without a map, so nothing marks them.
    const int number = Form.Frame.FrameBitmap.isNull() ? 0 : Selection.Selected();
    const TRect ring = number ? SelectionRingBox(Form.Frame.DotRect[number]) : TRect{};
    if (ring != RingShown) {
        ShowOnMap(RingShown);
        ShowOnMap(ring);
        RingShown = ring;
    }

    if (!number) {
        Card->hide();
        return;
    }
    QStringList lines;
    for (const std::string& line : RameCard(Form.Sim, number, Form.Speed.TicksPerEvent()))
        lines.append(QString::fromStdString(line));
    const QString text = lines.join(QLatin1Char('\n'));
    if (Card->text() != text) {
        Card->setText(text);
        Card->adjustSize();
        const TRame& rame = Form.Sim.Rames[number];
        AnnounceCard({number, rame.Seg, rame.Dir});
    }
    PlaceCard();
    Card->show();
}

// The card changes every tick: told each time, a screen reader would hear
// nothing else.
void TFollowedRame::AnnounceCard(const TGist& gist)
{
    if (gist == AnnouncedGist && SinceAnnounced.isValid() && SinceAnnounced.elapsed() < AnnounceEvery)
        return;
    QAccessibleTextUpdateEvent changed(Card, 0, AnnouncedText, Card->text());
    Announce(&changed);
    AnnouncedText = Card->text();
    AnnouncedGist = gist;
    SinceAnnounced.start();
}

void TFollowedRame::ShowOnMap(const TRect& mapArea)
{
    if (!mapArea.IsEmpty())
        Form.PaintBox1->update(Form.View.FrameToBox(ScaledOutward(mapArea, Form.View.FrameScale())));
}

void TFollowedRame::PaintRing(QPaintEvent*)
{
    if (RingShown.IsEmpty())
        return;
    // The ring is drawn on a copy of the frame's pixels under it, in frame
    // pixels, and that patch is copied to the screen pixel for pixel as the
    // frame is: the screen shows exactly the frame with the ring on it.
    const QImage& frame = Form.Frame.FrameBitmap;
    const double scale = Form.View.FrameScale();
    const TRect dot = Form.Frame.DotRect[Selection.Selected()];
    const TRect box = IntersectRect(ScaledOutward(SelectionRingBox(dot), scale), Bounds(0, 0, frame.width(), frame.height()));
    if (box.IsEmpty())
        return;
    QImage patch = frame.copy(box.Left, box.Top, box.Width(), box.Height());
    QPainter onPatch(&patch);
    onPatch.translate(-box.Left, -box.Top);
    DrawSelectionRing(onPatch, dot, scale);
    onPatch.end();
    const double ratio = Form.View.DevicePixelRatio;
    QPainter(Form.PaintBox1)
        .drawImage(QRectF(box.Left / ratio, box.Top / ratio, box.Width() / ratio, box.Height() / ratio), patch);
}

void TFollowedRame::PlaceCard()
{
    const int number = Selection.Selected();
    if (!number)
        return;
    // The corner farthest from the train, so that the card never hides it;
    // told in map pixels, which stay true while the map's scale changes.
    const QRect map = Form.PaintBox1->geometry();
    const TRect dot = Form.Frame.DotRect[number];
    const double x = (dot.Left + dot.Right) / 2.0;
    const double y = (dot.Top + dot.Bottom) / 2.0;
    const int left = x < PaintBoxWidth / 2.0 ? map.right() - CardMargin - Card->width() + 1 : map.left() + CardMargin;
    const int top = y < PaintBoxHeight / 2.0 ? map.bottom() - CardMargin - Card->height() + 1 : map.top() + CardMargin;
    if (Card->pos() != QPoint(left, top))
        Card->move(left, top);
}
