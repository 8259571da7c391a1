#pragma once

#include "app/editor/EditPanel.h"
#include "app/editor/LineEditor.h"
#include "app/Unit1.h"
#include "line/LineFile.h"
#include "tests/app/TestMap.h"
#include "tests/app/WindowAccess.h"

#include <QMessageBox>
#include <QPoint>
#include <QStringList>
#include <QTemporaryDir>

namespace Mivel {

// The main window shown and active over the test city map, its editor's
// questions answered here, and a 600 x 450 picture to draw lines on, shown
// at its own size.
class EditorFixture {
public:
    EditorFixture();

    TLineEditor& Editor() { return EditorOf(Form); }
    // Made the first time a file is edited.
    TEditPanel& Panel() { return *Form.findChild<TEditPanel*>(); }
    const TLineFile& File() { return Editor().Edited()->File(); }
    TEditSelection Selection() { return Editor().Edited()->Selection(); }
    QString Path(const QString& name) const { return Dir.filePath(name); }
    // A new file over the picture, whose line has the vertices given.
    void NewWith(const std::vector<TMapPoint>& vertices);

    // Mouse and keys on the map, at map points.
    QPoint Box(TMapPoint point) const;
    void Press(TMapPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void MoveTo(TMapPoint to, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void Release(TMapPoint at);
    void Click(TMapPoint at);
    void DoubleClick(TMapPoint at);
    void Drag(TMapPoint from, TMapPoint to, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Keys typed into whatever has the focus, as a user types them.
    void Type(const QString& text);
    // The action of the map's right-click menu named `text`, for the vertex
    // at `at`.
    void MenuAction(TMapPoint at, const QString& text);

    QTemporaryDir Dir;
    TTestMap CityMap;
    TForm1 Form{CityMap.Path()};
    QString Picture;
    QString SavePath;  // what the save dialog answers
    QString Suggested;
    QMessageBox::StandardButton Answer = QMessageBox::Cancel;  // to the unsaved-changes question
    QStringList Asked;
    QStringList Told;
};

}  // namespace Mivel
