#pragma once

#include <QRawFont>
#include <QString>
#include <QStyleOptionFrame>
#include <QWidget>

class QLineEdit;

namespace Mivel {

// An edit box made as cheap as a label for what the panel's boxes mostly do:
// show a number the program rewrites on every tick.
// - At rest, a number with no focus and no selection, it paints itself: the
//   frame as a QLineEdit in the same style draws it and the number's glyphs
//   where QLineEdit sets them, so a rewrite costs no text layout at all.
// - Its editor, a real QLineEdit, takes over the whole box whenever the box
//   is not at rest: it holds the focus, a selection, or a text that is not a
//   number or too long for the box. The user types, selects and copies there
//   as in any edit box, and when the box is at rest again the editor shrinks
//   to nothing, keeping its place in the tab order.
// It paints what lies beneath its rounded corners itself, its parents'
// background (no sibling lies under it), so a rewrite repaints it alone.
class TReadoutBox : public QWidget {
    Q_OBJECT

public:
    TReadoutBox(const QString& text, QWidget* parent);
    ~TReadoutBox() override;

    // As a QLineEdit's text(), setText() and the rest.
    QString Text() const { return Shown; }
    void SetText(const QString& text);
    bool IsReadOnly() const;
    void SetReadOnly(bool readOnly);
    void SetSelection(int start, int length);
    void SelectAll();

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // The press that gave the box the focus, and what follows it until the
    // button is released, belong to the editor that the press showed.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QStyleOptionFrame PanelOption() const;
    QRect TextArea(const QStyleOptionFrame& panel) const;
    bool AtRest() const;
    void ShowEditor(bool shown);
    // Gives the box to the editor, or takes it back, as AtRest says.
    void Settle() { ShowEditor(!AtRest()); }
    void ToEditor(QEvent* event);

    QString Shown;
    QLineEdit* Editor;
    bool EditorShown = false;
    QRawFont NumberFont;  // the glyphs numbers are set in
};

}  // namespace Mivel
