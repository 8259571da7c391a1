/*
 * Turns exceptions into error boxes, shown one at a time. HandleException sorts the exception in
 * flight into a message and a detail; ShowException queues them, and Report, run later from the
 * event loop, either shows them through ShowError or, if a report is already being shown, passes a
 * count to the hook that ShowErrorBox has set. Without a TApplication the text goes to the
 * critical log instead.
 */
#include "app/Application.h"

#include <QFileInfo>
#include <QMessageBox>
#include <QMetaObject>
#include <QScopedValueRollback>
#include <QtGlobal>

#include <exception>

namespace Mivel {

QString DefaultTitle(const QString& executablePath)
{
    // Only the last suffix is dropped: "MIVEL.x.bin" gives "MIVEL.x", then "Mivel.x".
    const QString name = QFileInfo(executablePath).completeBaseName();
    return name.left(1) + name.mid(1).toLower();
}

namespace {

QString MoreErrorsLine(int count)
{
    return count == 1 ? QCoreApplication::translate("Application", "1 more error occurred after this one.")
                      : QCoreApplication::translate("Application", "%n more errors occurred after this one.", nullptr,
                                                    count);
}

}  // namespace

void ShowErrorBox(const QString& title, const QString& text, const QString& detail)
{
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok);
    box.setInformativeText(detail);
    auto* application = qobject_cast<TApplication*>(QCoreApplication::instance());
    if (application) {
        // The hook refers to the box on this stack frame, so it must be cleared once exec()
        // returns. It can fire meanwhile because exec() runs its own event loop, which delivers
        // queued reports.
        application->OnMoreErrors = [&box, detail](int count) {
            box.setInformativeText(detail.isEmpty() ? MoreErrorsLine(count)
                                                    : detail + QLatin1Char('\n') + MoreErrorsLine(count));
        };
    }
    box.exec();
    if (application)
        application->OnMoreErrors = nullptr;
}

TApplication::TApplication(int& argc, char** argv)
    : QApplication(argc, argv), Title(DefaultTitle(applicationFilePath()))
{
}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        HandleException();
        return false;
    }
}

void TApplication::ShowException(const QString& message, const QString& detail)
{
    QMetaObject::invokeMethod(
        this, [this, message, detail] { Report(message, detail); }, Qt::QueuedConnection);
}

// A handler that keeps failing, as a paint that throws on every attempt,
// would otherwise open a box inside the open box's own event loop, and
// another inside that, without end.
void TApplication::Report(const QString& message, const QString& detail)
{
    if (Showing) {
        ++MoreErrors;
        if (OnMoreErrors)
            OnMoreErrors(MoreErrors);
        return;
    }
    // Reset before the box opens, so that the first extra failure counts as 1. The rollback clears
    // Showing even if ShowError throws; otherwise later reports would merely be counted.
    MoreErrors = 0;
    const QScopedValueRollback<bool> showing(Showing, true);
    ShowError(Title, message, detail);
}

namespace {

struct TReport {
    QString Message;
    QString Detail;
};

TReport CurrentException()
{
    try {
        // A bare throw rethrows the exception being handled; with none in flight it ends the
        // program. TFileError must be caught before its base std::exception, or its path would be
        // lost.
        throw;
    } catch (const TFileError& error) {
        return {QString::fromUtf8(error.what()), QString::fromStdString(error.FullPath)};
    } catch (const std::exception& error) {
        return {QString::fromUtf8(error.what()), {}};
    } catch (...) {
        return {QCoreApplication::translate("Application", "Unexpected error."), {}};
    }
}

}  // namespace

void HandleException()
{
    const TReport report = CurrentException();
    if (auto* application = qobject_cast<TApplication*>(QCoreApplication::instance()))
        application->ShowException(report.Message, report.Detail);
    else if (report.Detail.isEmpty())
        qCritical("%s", qUtf8Printable(report.Message));
    else
        qCritical("%s (%s)", qUtf8Printable(report.Message), qUtf8Printable(report.Detail));
}

}  // namespace Mivel
