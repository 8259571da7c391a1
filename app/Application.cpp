#include "Application.h"

#include <QFileInfo>
#include <QMessageBox>
#include <QMetaObject>
#include <QtGlobal>

#include <exception>

QString DefaultTitle(const QString& executablePath)
{
    const QString name = QFileInfo(executablePath).completeBaseName();
    return name.left(1) + name.mid(1).toLower();
}

void ShowErrorBox(const QString& title, const QString& text, const QString& detail)
{
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok);
    box.setInformativeText(detail);
    box.exec();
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
        this, [this, message, detail] { ShowError(Title, message, detail); }, Qt::QueuedConnection);
}

namespace {

struct TReport {
    QString Message;
    QString Detail;
};

TReport CurrentException()
{
    try {
        throw;
    } catch (const TFileError& error) {
        return {QString::fromUtf8(error.what()), QString::fromStdString(error.FullPath)};
    } catch (const std::exception& error) {
        return {QString::fromUtf8(error.what()), {}};
    } catch (...) {
        return {QStringLiteral("Unexpected error."), {}};
    }
}

}  // namespace

void HandleException()
{
    const TReport report = CurrentException();
    if (auto* application = dynamic_cast<TApplication*>(QCoreApplication::instance()))
        application->ShowException(report.Message, report.Detail);
    else if (report.Detail.isEmpty())
        qCritical("%s", qUtf8Printable(report.Message));
    else
        qCritical("%s (%s)", qUtf8Printable(report.Message), qUtf8Printable(report.Detail));
}
