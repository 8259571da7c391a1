#include "app/ReadoutEdit.h"

#include <QEvent>
#include <QGlyphRun>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVarLengthArray>

#include <algorithm>

namespace Mivel {

namespace {

// QLineEdit's own space between the contents' edge and the text.
constexpr int TextMargin = 2;

bool IsNumber(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) {
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.') ||
               c == QLatin1Char('-');
    });
}

// The nearest widget beneath that paints a background; a window always does.
const QWidget* Beneath(const QWidget* widget)
{
    const QWidget* below = widget;
    while (!below->isWindow()) {
        below = below->parentWidget();
        if (below->autoFillBackground())
            break;
    }
    return below;
}

// Glyphs and their places, kept on the stack for numbers of a usual length.
using TGlyphs = QVarLengthArray<quint32, 24>;
using TPlaces = QVarLengthArray<QPointF, 24>;

// Sets a number from x = 0 on the baseline and returns its width. Digits,
// point and minus need no layout: each glyph follows the one before by its
// width after kerning.
qreal SetNumber(const QRawFont& font, const QString& number, TGlyphs& glyphs, TPlaces& places)
{
    glyphs.resize(number.size());
    int count = int(glyphs.size());
    font.glyphIndexesForChars(number.constData(), int(number.size()), glyphs.data(), &count);
    glyphs.resize(count);
    places.resize(count);
    font.advancesForGlyphIndexes(glyphs.data(), places.data(), count,
                                 QRawFont::SeparateAdvances | QRawFont::KernedAdvances);
    qreal x = 0;
    for (QPointF& place : places) {
        const qreal advance = place.x();
        place = QPointF(x, 0);
        x += advance;
    }
    return x;
}

}  // namespace

TReadoutEdit::TReadoutEdit(const QString& text, QWidget* parent) : QLineEdit(text, parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    ShapeFor(text);
    NumberFont = QRawFont::fromFont(font());
    connect(this, &QLineEdit::textChanged, this, &TReadoutEdit::ShapeFor);
}

// Only the strategy is set, so the box goes on taking the rest of its font
// from the window. A text that changes kind is laid out again at once.
void TReadoutEdit::ShapeFor(const QString& text)
{
    const QFont::StyleStrategy strategy = IsNumber(text) ? QFont::PreferNoShaping : QFont::PreferDefault;
    if (font().styleStrategy() == strategy)
        return;
    QFont onlyStrategy;
    onlyStrategy.setStyleStrategy(strategy);
    setFont(onlyStrategy);
}

void TReadoutEdit::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        NumberFont = QRawFont::fromFont(font());
    QLineEdit::changeEvent(event);
}

void TReadoutEdit::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // What the frame's rounded corners let through.
    const QWidget* below = Beneath(this);
    painter.setBrushOrigin(mapFrom(below, QPoint(0, 0)));
    painter.fillRect(rect(), below->palette().brush(below->backgroundRole()));

    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const QRect contents =
        style()->subElementRect(QStyle::SE_LineEditContents, &panel, this).marginsRemoved(textMargins());
    const QString shown = text();
    const bool atRest = !hasFocus() && !hasSelectedText() && IsNumber(shown);
    TGlyphs glyphs;
    TPlaces places;
    // A box being typed or selected in is QLineEdit's to paint, and so is a
    // number too long for it, which scrolls with the cursor.
    if (!atRest || qRound(SetNumber(NumberFont, shown, glyphs, places)) + 1 > contents.width() - 2 * TextMargin) {
        painter.end();
        QLineEdit::paintEvent(event);
        return;
    }
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    painter.setClipRect(contents);
    painter.setPen(palette().text().color());
    // Centred as QLineEdit centres one line: a number stands no taller.
    const QFontMetrics metrics = fontMetrics();
    const int top = contents.y() + (contents.height() - metrics.height() + 1) / 2;
    QGlyphRun number;
    number.setRawFont(NumberFont);
    number.setRawData(glyphs.constData(), places.constData(), int(glyphs.size()));
    painter.drawGlyphRun(QPointF(contents.x() + TextMargin, top + metrics.ascent()), number);
}

}  // namespace Mivel
