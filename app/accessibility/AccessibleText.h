#pragma once

#include <QAccessibleTextInterface>
#include <QAccessibleWidget>
#include <QString>

#include <functional>

namespace Mivel {

// A widget that assistive technology reads as text: its accessible name says
// what it is, its value and text are what `shown` gives.
class TAccessibleText : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    TAccessibleText(QWidget* widget, QAccessible::Role role, std::function<QString()> shown);

    QString text(QAccessible::Text t) const override;
    void* interface_cast(QAccessible::InterfaceType t) override;

    // The text interface, read-only: no selection, no caret.
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    std::function<QString()> Shown;
};

}  // namespace Mivel
