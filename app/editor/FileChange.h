#pragma once

#include "app/editor/EditDocument.h"
#include "line/LineFile.h"

#include <QUndoCommand>

namespace Mivel {

// One step of the editor's history: the file and the selection before and
// after it. Steps with the same merge key one after another become one, and
// a step that comes back to where it started goes.
class TFileChange : public QUndoCommand {
public:
    TFileChange(TEditDocument& document, const QString& action, TLineFile before, TLineFile after,
                TEditSelection selectionBefore, TEditSelection selectionAfter, int merge);

    void undo() override;
    void redo() override;
    int id() const override { return Merge >= 0 ? MergeableId : -1; }
    bool mergeWith(const QUndoCommand* other) override;

private:
    static constexpr int MergeableId = 1;

    TEditDocument& Document;
    const TLineFile Before;
    TLineFile After;
    const TEditSelection SelectionBefore;
    TEditSelection SelectionAfter;
    const int Merge;
};

}  // namespace Mivel
