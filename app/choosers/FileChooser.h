#pragma once

#include <QFileDialog>
#include <QString>

#include <functional>

class QWidget;

namespace Mivel {

// Asks the user for a file, starting from `start`: a folder, or the path
// suggested when saving. The path chosen, or empty when the user cancels.
// Whatever in the window asks for a file holds one, a dialog by default, so
// that tests can answer in the dialog's place.
using TFileChooser = std::function<QString(const QString& start)>;

// Choosers that ask in a file dialog over `parent`: for a file to open, and
// for a name to save under, completed with `suffix` when typed without it.
TFileChooser AskToOpen(QWidget* parent, const QString& title, const QString& filter,
                       QFileDialog::Options options = {});
TFileChooser AskToSave(QWidget* parent, const QString& title, const QString& filter, const QString& suffix,
                       QFileDialog::Options options = {});

}  // namespace Mivel
