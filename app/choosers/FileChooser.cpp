/*
 * Builds choosers that run a file dialog each time they are called; opening and saving share Ask
 * and differ in the accept mode, the file mode and the suffix.
 */
#include "app/choosers/FileChooser.h"

namespace Mivel {

namespace {

TFileChooser Ask(QWidget* parent, const QString& title, const QString& filter, QFileDialog::Options options,
                 QFileDialog::AcceptMode mode, const QString& suffix)
{
    // Captures by copy, since the chooser outlives this call. Of the parent only the pointer is
    // copied, so that widget must exist whenever the chooser is called.
    return [=](const QString& start) {
        QFileDialog dialog(parent, title, start, filter);
        dialog.setOptions(options);
        dialog.setAcceptMode(mode);
        if (mode == QFileDialog::AcceptOpen)
            dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setDefaultSuffix(suffix);
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    };
}

}  // namespace

TFileChooser AskToOpen(QWidget* parent, const QString& title, const QString& filter, QFileDialog::Options options)
{
    return Ask(parent, title, filter, options, QFileDialog::AcceptOpen, {});
}

TFileChooser AskToSave(QWidget* parent, const QString& title, const QString& filter, const QString& suffix,
                       QFileDialog::Options options)
{
    return Ask(parent, title, filter, options, QFileDialog::AcceptSave, suffix);
}

}  // namespace Mivel
