#pragma once

#include <QPoint>
#include <QString>

class TForm1;

// What the map shows when the pointer rests at `at`; empty for none.
QString ToolTipAt(TForm1& form, QPoint at);
