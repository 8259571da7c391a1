/*
 * Keeps a line file under edit and makes each change to it a step on an undo stack. Change pushes
 * the step, Restore puts a file and selection in place, and listeners hear of it through Changed.
 * The map's path stays out of the steps, so undoing past a save does not bring an old path back.
 */
#include "app/editor/EditDocument.h"

#include "app/editor/FileChange.h"
#include "linefile/LineFileWriter.h"

#include <algorithm>
#include <utility>

namespace Mivel {

TEditDocument::TEditDocument(TLineFile file, QImage picture, QString path, bool unsaved, QObject* parent)
    : QObject(parent), Model(std::move(file)), MapPicture(std::move(picture)), SavedPath(std::move(path)),
      Unsaved(unsaved)
{
    connect(&Steps, &QUndoStack::cleanChanged, this, &TEditDocument::ModifiedChanged);
}

TEditDocument::~TEditDocument()
{
    // The history, emptied as it goes, would tell of a change to a document
    // no longer whole.
    disconnect(&Steps, nullptr, this, nullptr);
}

TEditSelection TEditDocument::Within(TEditSelection selection) const
{
    const int lines = static_cast<int>(Model.Lines.size());
    selection.Line = std::clamp(selection.Line, 0, lines - 1);
    const int vertices = static_cast<int>(Model.Lines[static_cast<std::size_t>(selection.Line)].Vertices.size());
    if (selection.Vertex < 0 || selection.Vertex >= vertices)
        selection.Vertex = -1;
    return selection;
}

void TEditDocument::Select(TEditSelection selection)
{
    selection = Within(selection);
    if (selection == Selected)
        return;
    Selected = selection;
    emit Changed();
}

void TEditDocument::Change(const QString& action, TLineFile after, TEditSelection selection, int merge)
{
    after.MapPath = Model.MapPath;
    if (after == Model) {
        Select(selection);
        return;
    }
    // Nothing is assigned to Model here, since push runs the step's redo at once.
    Steps.push(new TFileChange(*this, action, Model, std::move(after), Selected, selection, merge));
}

void TEditDocument::Restore(const TLineFile& file, TEditSelection selection)
{
    const std::string map = Model.MapPath;
    Model = file;
    Model.MapPath = map;
    Selected = Within(selection);
    LastNotice.clear();
    emit Changed();
}

void TEditDocument::Tell(const QString& notice)
{
    LastNotice = notice;
    emit Changed();
}

QString TEditDocument::SaveAs(const QString& path, const std::string& mapPath)
{
    TLineFile saved = Model;
    saved.MapPath = mapPath;
    // A copy is written first, so a failed save leaves the document as it was.
    const QString error = SaveLineFile(saved, path);
    if (!error.isEmpty())
        return error;
    Model.MapPath = mapPath;
    SavedPath = path;
    const bool wasModified = Modified();
    Unsaved = false;
    Steps.setClean();
    // The stack reports only a change of its own clean state, so a file that was merely Unsaved,
    // with no steps, needs this signal.
    if (wasModified)
        emit ModifiedChanged();
    emit Changed();
    return {};
}

}  // namespace Mivel
