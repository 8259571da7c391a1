#include "app/Application.h"

#include <gtest/gtest.h>

using namespace Mivel;

// Error reports go through the program's own application object, so these
// tests run under it rather than under a plain QApplication.
int main(int argc, char** argv)
{
    // The texts compared are English, their numbers written with a point,
    // whatever the locale of whoever runs the tests, and so are those of
    // the programs they start.
    qputenv("LC_ALL", "C.UTF-8");
    qunsetenv("LANGUAGE");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
