#pragma once

#include "app/accessibility/AccessibleText.h"

namespace Mivel {

class TReadoutBox;

// A read-out box as assistive technology reads an edit box: editable text,
// or read-only, with the box's text. Its editor is not a child of its own:
// while the box has the focus, the editor stands for it, named as it is.
class TAccessibleReadout : public TAccessibleText {
public:
    explicit TAccessibleReadout(TReadoutBox* box);

    QAccessible::State state() const override;
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
};

// Qt's accessibility factory for read-out boxes: a box's interface, or none.
QAccessibleInterface* ReadoutBoxInterface(const QString& className, QObject* object);

}  // namespace Mivel
