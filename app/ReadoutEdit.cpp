#include "ReadoutEdit.h"

#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <optional>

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

struct TSetNumber {
    QGlyphRun Glyphs;  // from x = 0 on the baseline
    qreal Width = 0;
};

// Digits, point and minus need no layout: each glyph follows the one before
// by its width after kerning.
TSetNumber SetNumber(const QFont& font, const QString& number)
{
    const QRawFont raw = QRawFont::fromFont(font);
    const QList<quint32> glyphs = raw.glyphIndexesForString(number);
    const QList<QPointF> advances =
        raw.advancesForGlyphIndexes(glyphs, QRawFont::SeparateAdvances | QRawFont::KernedAdvances);
    QList<QPointF> positions;
    positions.reserve(advances.size());
    TSetNumber set;
    for (const QPointF& advance : advances) {
        positions.append(QPointF(set.Width, 0));
        set.Width += advance.x();
    }
    set.Glyphs.setRawFont(raw);
    set.Glyphs.setGlyphIndexes(glyphs);
    set.Glyphs.setPositions(positions);
    return set;
}

}  // namespace

TReadoutEdit::TReadoutEdit(const QString& text, QWidget* parent) : QLineEdit(text, parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    ShapeFor(text);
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
    const std::optional<TSetNumber> number =
        !hasFocus() && !hasSelectedText() && IsNumber(text()) ? std::optional(SetNumber(font(), text()))
                                                              : std::nullopt;
    // A box being typed or selected in is QLineEdit's to paint, and so is a
    // number too long for it, which scrolls with the cursor.
    if (!number || qRound(number->Width) + 1 > contents.width() - 2 * TextMargin) {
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
    painter.drawGlyphRun(QPointF(contents.x() + TextMargin, top + metrics.ascent()), number->Glyphs);
}
