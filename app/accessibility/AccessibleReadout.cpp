/*
 * Presents a read-out box as an edit box: the base class reads its text through the function
 * passed here, and the factory makes the interface when the object is such a box.
 */
#include "app/accessibility/AccessibleReadout.h"

#include "app/ReadoutBox.h"

namespace Mivel {

TAccessibleReadout::TAccessibleReadout(TReadoutBox* box)
    : TAccessibleText(box, QAccessible::EditableText, [box] { return box->Text(); })
{
}

QAccessible::State TAccessibleReadout::state() const
{
    QAccessible::State state = TAccessibleText::state();
    state.editable = true;
    // Asked of the box each time, so a change is told at the next query.
    state.readOnly = static_cast<const TReadoutBox*>(widget())->IsReadOnly();
    state.selectableText = true;
    return state;
}

QAccessibleInterface* ReadoutBoxInterface(const QString&, QObject* object)
{
    if (auto* box = qobject_cast<TReadoutBox*>(object))
        return new TAccessibleReadout(box);
    return nullptr;
}

}  // namespace Mivel
