/*
 * Undoes and redoes by handing the document a whole stored file with its selection, so a step
 * needs no knowledge of what the edit was.
 */
#include "app/editor/FileChange.h"

#include <utility>

namespace Mivel {

TFileChange::TFileChange(TEditDocument& document, const QString& action, TLineFile before, TLineFile after,
                         TEditSelection selectionBefore, TEditSelection selectionAfter, int merge)
    : QUndoCommand(action), Document(document), Before(std::move(before)), After(std::move(after)),
      SelectionBefore(selectionBefore), SelectionAfter(selectionAfter), Merge(merge)
{
}

void TFileChange::undo()
{
    Document.Restore(Before, SelectionBefore);
}

void TFileChange::redo()
{
    Document.Restore(After, SelectionAfter);
}

bool TFileChange::mergeWith(const QUndoCommand* other)
{
    const auto* next = static_cast<const TFileChange*>(other);
    // Mergeable steps share one id whatever their key, so the keys are compared here.
    if (next->Merge != Merge)
        return false;
    After = next->After;
    SelectionAfter = next->SelectionAfter;
    // A drag from 10 to 12 and back to 10 leaves nothing to undo, and the stack deletes the step.
    setObsolete(After == Before);
    return true;
}

}  // namespace Mivel
