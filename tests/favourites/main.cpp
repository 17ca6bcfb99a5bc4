// The favourites store runs under a QCoreApplication, which Qt SQL needs to
// load its driver, with Qt's test paths so that nothing reaches the user's data.
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QStandardPaths>

#include "favourites/ProgramIdentity.h"

int main(int argc, char** argv) {
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication application(argc, argv);
    velorin::UseProgramIdentity();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
