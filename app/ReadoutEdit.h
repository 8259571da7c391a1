#pragma once

#include <QLineEdit>
#include <QRawFont>

class QEvent;
class QPaintEvent;

namespace Mivel {

// An edit box made cheap for what the panel's boxes mostly do: show a number
// the program rewrites on every tick. It looks exactly as a QLineEdit does.
// - It paints what lies beneath it itself, its parents' background (no
//   sibling lies under it), so a rewrite repaints the box alone, not the
//   panel and window under it.
// - While it holds a number, its font skips the shaping rules: they change
//   nothing for digits, point and minus, and applying them costs more than
//   the rest of rewriting the text. Any other text is shaped as usual.
// - While it shows a number at rest (no focus, no selection), it sets the
//   glyphs itself, where QLineEdit would place them, instead of laying the
//   text out again; otherwise QLineEdit paints it.
// It is set up as the window's boxes are: left-aligned, plain echo, no
// placeholder, in a font that has digits of its own.
class TReadoutEdit : public QLineEdit {
    Q_OBJECT

public:
    TReadoutEdit(const QString& text, QWidget* parent);

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void ShapeFor(const QString& text);

    QRawFont NumberFont;  // the glyphs numbers are set in
};

}  // namespace Mivel
