#pragma once

#include "line/LineFile.h"

#include <QImage>
#include <QObject>
#include <QString>
#include <QUndoStack>

namespace Mivel {

// What is selected while editing: a line, and on it a vertex or none.
struct TEditSelection {
    int Line = 0;
    int Vertex = -1;
    friend bool operator==(const TEditSelection&, const TEditSelection&) = default;
};

// A line file being edited: the model the reader returns and the writer
// saves, its map picture, where it is saved, what is selected, and every
// change since it was opened, each a step of one undo history. The map
// (picture, path and size) belongs to the file, not to its changes.
class TEditDocument : public QObject {
    Q_OBJECT

public:
    // `path` is empty for a file never saved; `unsaved` marks a file whose
    // content is not saved anywhere yet, as an imported one.
    TEditDocument(TLineFile file, QImage picture, QString path, bool unsaved, QObject* parent = nullptr);
    ~TEditDocument() override;

    const TLineFile& File() const { return Model; }
    const QImage& Picture() const { return MapPicture; }
    const QString& Path() const { return SavedPath; }
    TEditSelection Selection() const { return Selected; }
    // A selection within the file; the vertex is dropped when out of range.
    void Select(TEditSelection selection);

    QUndoStack& History() { return Steps; }
    // Whether anything would be lost by dropping the document now.
    bool Modified() const { return Unsaved || !Steps.isClean(); }

    // `after` in place of the file, and `selection`, as one step named
    // `action`. Steps with the same `merge` key (0 or more) one after
    // another make one step, a drag's many moves say.
    void Change(const QString& action, TLineFile after, TEditSelection selection, int merge = -1);
    // What the last step did beyond what it says, told until the next step,
    // undo or redo.
    void Tell(const QString& notice);
    const QString& Notice() const { return LastNotice; }

    // Writes the file at `path`, its picture at `mapPath` (empty for a plain
    // background); from then on that is where it is saved, and nothing is
    // unsaved. Empty on success, else the reason.
    QString SaveAs(const QString& path, const std::string& mapPath);

signals:
    void Changed();          // the file or the selection
    void ModifiedChanged();

private:
    friend class TFileChange;
    TEditSelection Within(TEditSelection selection) const;
    // What an undo or a redo puts back; the map stays the file's.
    void Restore(const TLineFile& file, TEditSelection selection);

    TLineFile Model;
    const QImage MapPicture;
    QString SavedPath;
    bool Unsaved = false;
    TEditSelection Selected;
    QString LastNotice;
    QUndoStack Steps;
};

}  // namespace Mivel
