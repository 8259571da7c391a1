#include "app/ReadoutBox.h"

#include "app/accessibility/AccessibleReadout.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>
#include <QGlyphRun>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QVarLengthArray>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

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

// The editor tells the box when it takes or loses the focus: taking it, it
// is shown with the box's text before QLineEdit selects that text for a Tab;
// losing it, QLineEdit has dropped the selection by then.
class TBoxEditor : public QLineEdit {
public:
    TBoxEditor(QWidget* box, std::function<void()> focusChanged)
        : QLineEdit(box), FocusChanged(std::move(focusChanged))
    {
        // What the editor leaves unhandled must not come back through the box.
        setAttribute(Qt::WA_NoMousePropagation);
    }

protected:
    void focusInEvent(QFocusEvent* event) override
    {
        FocusChanged();
        QLineEdit::focusInEvent(event);
    }
    void focusOutEvent(QFocusEvent* event) override
    {
        QLineEdit::focusOutEvent(event);
        FocusChanged();
    }

private:
    std::function<void()> FocusChanged;
};

}  // namespace

TReadoutBox::TReadoutBox(const QString& text, QWidget* parent)
    : QWidget(parent), Shown(text), Editor(new TBoxEditor(this, [this] { Settle(); }))
{
    static const bool Readable = [] {
        QAccessible::installFactory(ReadoutBoxInterface);
        return true;
    }();
    (void)Readable;
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(Editor);
    Editor->setGeometry(0, 0, 0, 0);
    NumberFont = QRawFont::fromFont(font());
    connect(Editor, &QLineEdit::textChanged, this, [this](const QString& typed) { Shown = typed; });
}

// The editor goes first: losing the focus, it would have a box half gone
// settle.
TReadoutBox::~TReadoutBox()
{
    delete Editor;
}

// The panel is refreshed on every tick: an unchanged text costs nothing.
void TReadoutBox::SetText(const QString& text)
{
    if (text == Shown)
        return;
    if (EditorShown) {
        Editor->setText(text);  // which tells assistive technology itself
    } else {
        const QString before = std::exchange(Shown, text);
        update();
        if (QAccessible::isActive()) {
            QAccessibleTextUpdateEvent changed(this, 0, before, text);
            QAccessible::updateAccessibility(&changed);
        }
    }
    Settle();
}

bool TReadoutBox::IsReadOnly() const
{
    return Editor->isReadOnly();
}

void TReadoutBox::SetReadOnly(bool readOnly)
{
    Editor->setReadOnly(readOnly);
    update();
}

void TReadoutBox::SetSelection(int start, int length)
{
    ShowEditor(true);
    Editor->setSelection(start, length);
    Settle();
}

void TReadoutBox::SelectAll()
{
    ShowEditor(true);
    Editor->selectAll();
    Settle();
}

void TReadoutBox::ShowEditor(bool shown)
{
    if (shown == EditorShown)
        return;
    EditorShown = shown;
    if (shown) {
        Editor->setAccessibleName(accessibleName());
        Editor->setAccessibleDescription(accessibleDescription());
        Editor->setText(Shown);
        Editor->setGeometry(rect());
    } else {
        Editor->setGeometry(0, 0, 0, 0);
        update();
    }
}

QStyleOptionFrame TReadoutBox::PanelOption() const
{
    // As QLineEdit sets its own up.
    QStyleOptionFrame panel;
    panel.initFrom(this);
    panel.rect = contentsRect();
    panel.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, Editor);
    panel.midLineWidth = 0;
    panel.state |= QStyle::State_Sunken;
    if (IsReadOnly())
        panel.state |= QStyle::State_ReadOnly;
    panel.features = QStyleOptionFrame::None;
    return panel;
}

QRect TReadoutBox::TextArea(const QStyleOptionFrame& panel) const
{
    return style()->subElementRect(QStyle::SE_LineEditContents, &panel, Editor).marginsRemoved(Editor->textMargins());
}

// A number too long for the box scrolls with the cursor: the editor's.
bool TReadoutBox::AtRest() const
{
    if (Editor->hasFocus() || Editor->hasSelectedText() || !IsNumber(Shown))
        return false;
    TGlyphs glyphs;
    TPlaces places;
    return qRound(SetNumber(NumberFont, Shown, glyphs, places)) + 1 <= TextArea(PanelOption()).width() - 2 * TextMargin;
}

void TReadoutBox::changeEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::FontChange:
        NumberFont = QRawFont::fromFont(font());
        Settle();
        break;
    case QEvent::StyleChange:
        Editor->setStyle(style());
        Settle();
        break;
    default:
        break;
    }
    QWidget::changeEvent(event);
}

void TReadoutBox::resizeEvent(QResizeEvent*)
{
    if (EditorShown)
        Editor->setGeometry(rect());
    Settle();
}

void TReadoutBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // What the frame's rounded corners let through, under the editor too.
    const QWidget* below = Beneath(this);
    painter.setBrushOrigin(mapFrom(below, QPoint(0, 0)));
    painter.fillRect(rect(), below->palette().brush(below->backgroundRole()));
    if (EditorShown)
        return;

    const QStyleOptionFrame panel = PanelOption();
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, Editor);
    const QRect contents = TextArea(panel);
    TGlyphs glyphs;
    TPlaces places;
    SetNumber(NumberFont, Shown, glyphs, places);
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

void TReadoutBox::ToEditor(QEvent* event)
{
    if (!EditorShown) {
        event->ignore();
        return;
    }
    const std::unique_ptr<QEvent> forwarded(event->clone());
    QCoreApplication::sendEvent(Editor, forwarded.get());
    event->setAccepted(forwarded->isAccepted());
}

void TReadoutBox::mousePressEvent(QMouseEvent* event)
{
    ToEditor(event);
}

void TReadoutBox::mouseMoveEvent(QMouseEvent* event)
{
    ToEditor(event);
}

void TReadoutBox::mouseReleaseEvent(QMouseEvent* event)
{
    ToEditor(event);
}

void TReadoutBox::contextMenuEvent(QContextMenuEvent* event)
{
    ToEditor(event);
}

}  // namespace Mivel
