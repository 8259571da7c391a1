#include "language/Translations.h"

#include <QApplication>

#include <gtest/gtest.h>

using namespace Mivel;

// The tests run as the program would for a French user: the locale comes
// from LANG alone, set before Qt first reads it, and the translations are
// installed as the program installs them. No French locale of the C library
// is needed, nor installed on a clean machine: Qt reads the environment.
int main(int argc, char** argv)
{
    qputenv("LANG", "fr_FR.UTF-8");
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LC_NUMERIC"})
        qunsetenv(name);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    InstallTranslations();
    return RUN_ALL_TESTS();
}
