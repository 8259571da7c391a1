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

void ShowErrorBox(const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok);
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

void TApplication::ShowException(const QString& message)
{
    QMetaObject::invokeMethod(
        this, [this, message] { ShowError(Title, message); }, Qt::QueuedConnection);
}

static QString CurrentExceptionMessage()
{
    try {
        throw;
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
        return QStringLiteral("Unexpected error.");
    }
}

void HandleException()
{
    const QString message = CurrentExceptionMessage();
    if (auto* application = dynamic_cast<TApplication*>(QCoreApplication::instance()))
        application->ShowException(message);
    else
        qCritical("%s", qUtf8Printable(message));
}
