/*
 * Answers assistive technology's questions about a label, as a value or through the text
 * interface, by asking the label for its text at each call, so no copy can go stale.
 */
#include "app/accessibility/AccessibleLabel.h"

#include <QLabel>

namespace Mivel {

TAccessibleLabel::TAccessibleLabel(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

QString TAccessibleLabel::Shown() const
{
    return static_cast<const QLabel*>(widget())->text();
}

QString TAccessibleLabel::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return Shown();
    return QAccessibleWidget::text(t);
}

void* TAccessibleLabel::interface_cast(QAccessible::InterfaceType t)
{
    // The cast comes before the pointer loses its type: the text interface is a second base with
    // an address of its own.
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

QString TAccessibleLabel::text(int startOffset, int endOffset) const
{
    // `endOffset` is exclusive: 2 and 5 give the three characters from the third on.
    return Shown().mid(startOffset, endOffset - startOffset);
}

int TAccessibleLabel::characterCount() const
{
    return static_cast<int>(Shown().size());
}

void TAccessibleLabel::selection(int, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
}

QString TAccessibleLabel::attributes(int offset, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = offset;
    return {};
}

}  // namespace Mivel
