#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace Mivel {

// A warning over `window`: `heading`, then the problems a line, the first
// ones when there are many, and all of them under its details.
void ShowProblems(QWidget* window, const QString& heading, const QStringList& lines);

}  // namespace Mivel
