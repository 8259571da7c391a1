/*
 * Serves a widget's text to assistive technology by calling the stored function at each query, so
 * value, length and substrings follow the widget without any notice from it.
 */
#include "app/accessibility/AccessibleText.h"

#include <utility>

namespace Mivel {

// `shown` must be callable, and what it captures must last as long as it may be called.
TAccessibleText::TAccessibleText(QWidget* widget, QAccessible::Role role, std::function<QString()> shown)
    : QAccessibleWidget(widget, role), Shown(std::move(shown))
{
}

QString TAccessibleText::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return Shown();
    return QAccessibleWidget::text(t);
}

void* TAccessibleText::interface_cast(QAccessible::InterfaceType t)
{
    // The text interface is a second base with its own address, so the cast must come before the
    // conversion to a void pointer.
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

QString TAccessibleText::text(int startOffset, int endOffset) const
{
    return Shown().mid(startOffset, endOffset - startOffset);
}

int TAccessibleText::characterCount() const
{
    return static_cast<int>(Shown().size());
}

void TAccessibleText::selection(int, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
}

QString TAccessibleText::attributes(int offset, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = offset;
    return {};
}

}  // namespace Mivel
