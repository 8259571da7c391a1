#pragma once

#include <QColor>
#include <QPushButton>

#include <functional>

namespace Mivel {

// A button that shows a colour and lets the user choose another in Qt's
// own colour dialog.
class TColourButton : public QPushButton {
    Q_OBJECT

public:
    explicit TColourButton(QWidget* parent);

    QColor Colour() const { return Shown; }
    // Shows `colour`, telling nobody.
    void SetColour(const QColor& colour);

    // Asks for a colour, starting from the one shown; an invalid colour when
    // the user cancels. A dialog by default; tests answer here instead.
    std::function<QColor(const QColor& from)> Ask;

signals:
    void Chosen(const QColor& colour);

private:
    QColor Shown;
};

}  // namespace Mivel
