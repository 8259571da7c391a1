#pragma once

#include "app/choosers/FileChooser.h"
#include "app/editor/EditDocument.h"
#include "linefile/LineFileReader.h"

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace Mivel {

class TEditPanel;
class TEditedMap;
class TMapEditing;
class TMapModel;
class TTraffic;
struct TMapView;
struct TRunSource;

// The line editor: what is edited, the going in and out of edit mode, and
// saving. While editing, what is shown is the map being edited, with no
// trains, the map takes the mouse and the keys, and the panel shows the
// file. Leaving runs the edited lines from tick 0 as a line file, and the
// history and the unsaved mark stay with what runs, for editing again,
// until something else runs.
class TLineEditor : public QObject {
    Q_OBJECT

public:
    // `makePanel` makes the panel the first time a file is edited, so that
    // a window never edited in has none.
    TLineEditor(TTraffic& traffic, const TMapView& view, QWidget* map, QWidget* window,
                std::function<TEditPanel*()> makePanel);
    ~TLineEditor() override;

    bool Editing() const { return EditModel != nullptr; }
    // Whether what runs or is edited is the document edited.
    bool HasDocument() const { return Document != nullptr; }
    // Whether the title carries the unsaved mark: for the document, or for
    // lines that no file holds yet.
    bool MarksUnsaved() const;
    // Whether anything would be lost by replacing what runs.
    bool Modified() const;
    TEditDocument* Edited() const { return Document.get(); }
    TMapEditing* OnMap() const;

    // Ctrl+E: edits what runs, or leaves edit mode.
    void Toggle();
    bool Edit();
    // Runs the edited lines from tick 0; refused, and told why, while a line
    // has too few vertices.
    bool Leave();
    // Ctrl+N: a new line file over a picture the user picks.
    void ChooseNew();
    // A new line file over the picture at `path`, its one line selected;
    // `picture` is the picture as read, when it has been.
    bool NewOver(const QString& path);
    bool NewOver(const QString& path, QImage picture);
    // Edits a line file read without problems.
    void Open(const TLineFileLoad& load);
    // Ctrl+S while editing: where the file was saved, or under a name asked
    // for. Ctrl+Shift+S: what runs or is edited, under a name asked for,
    // with its map picture beside it; lines that no file held are held by
    // that one from then on.
    bool Save();
    bool SaveAs();
    // Before what runs is replaced or the window closes: asks to save,
    // discard or cancel when there are unsaved changes. Whether to go on.
    bool MayDiscard();

    // Where the questions go: by default dialogs over the window; tests
    // answer them here. A path asked for is empty when the user cancels.
    TFileChooser AskSavePath;  // from the path suggested
    TFileChooser AskPicture;   // from a folder
    std::function<QMessageBox::StandardButton(const QString& file)> AskDiscard;
    std::function<void(const QString& text, const QString& detail)> Tell;

signals:
    void EditingChanged(bool editing);
    // Leaving edit mode: the edited lines to run.
    void RunEdited(const TRunSource& source);
    // The file's name or its unsaved mark may have changed.
    void DocumentChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Edits `document`, in place of what runs or of the document edited.
    void Begin(std::unique_ptr<TEditDocument> document);
    void StopInput();
    void ShowChanges();
    // When something else runs, the document goes.
    void Replaced();
    // Tells why the document can neither run nor be saved; false when
    // nothing keeps it from either.
    bool TellUnfinished(const QString& doing);
    bool SaveDocument(TEditDocument& document, const QString& path);
    QString SuggestedPath(const TEditDocument& document) const;

    TTraffic& Traffic;
    const TMapView& View;
    QWidget* const Map;
    QWidget* const Window;
    const std::function<TEditPanel*()> MakePanel;
    TEditPanel* Panel = nullptr;
    std::unique_ptr<TEditDocument> Document;
    QPointer<TMapEditing> MapInput;
    TEditedMap* EditModel = nullptr;           // what is shown while editing
    const TMapModel* Ran = nullptr;            // what runs the document once left
    bool Handing = false;                      // the document is being handed to run
    bool Discarded = false;                    // the user chose to lose the changes
    QString Folder;                            // where the dialogs open
};

}  // namespace Mivel
