#pragma once

#include <QPoint>
#include <QString>

namespace Mivel {

class TForm1;

// What the map shows when the pointer rests at `at`; empty for none.
QString MapToolTipAt(TForm1& form, QPoint at);

}  // namespace Mivel
