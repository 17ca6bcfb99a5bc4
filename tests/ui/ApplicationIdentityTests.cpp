/*
 * Checks that NameApplication sets the desktop file name to the app id. It also checks that Qt's
 * AppDataLocation equals UserDataFolder when XDG_DATA_HOME is set or empty, and that it falls back
 * to .local/share/velorin under HOME when the variable is unset. A scope guard restores the
 * application name, HOME and XDG_DATA_HOME so later tests see the process as before.
 */
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include "app/ApplicationIdentity.h"
#include "platform/System.h"

namespace velorin::app {
namespace {

// The window (through Qt) and the command line (through the core) agree on
// the folder where a user puts edited libraries.
TEST(ApplicationIdentity, QtsAppDataLocationIsTheUsersDataFolder) {
    const QString name = QCoreApplication::applicationName();
    const QByteArray home = qgetenv("HOME");
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    const auto restore = qScopeGuard([&] {
        QCoreApplication::setApplicationName(name);
        qputenv("HOME", home);
        // A null QByteArray means the variable was unset at the start, so it is unset again rather
        // than set to empty text.
        dataHome.isNull() ? qunsetenv("XDG_DATA_HOME") : qputenv("XDG_DATA_HOME", dataHome);
    });
    NameApplication();
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral(VELORIN_APP_ID));
    qputenv("HOME", "/home/mei");
    // The empty value must take the same fallback in both Qt and UserDataFolder for the two to
    // agree.
    for (const char* value : {"/srv/data", ""}) {
        qputenv("XDG_DATA_HOME", value);
        EXPECT_EQ(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString(), UserDataFolder())
            << "XDG_DATA_HOME=" << value;
    }
    qunsetenv("XDG_DATA_HOME");
    EXPECT_EQ(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString(),
              "/home/mei/.local/share/velorin");
}

}  // namespace
}  // namespace velorin::app
