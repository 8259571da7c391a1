#include "language/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>

namespace Mivel {

namespace {

// Owned by the application object, which reads them as long as it lives.
void Install(const QString& name, const QString& folder)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QLocale(), name, QStringLiteral("_"), folder))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

}  // namespace

void InstallTranslations()
{
    // The program's own are built into it; Qt's lie where Qt is installed.
    Install(QStringLiteral("mivel"), QStringLiteral(":/i18n"));
    Install(QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

}  // namespace Mivel
