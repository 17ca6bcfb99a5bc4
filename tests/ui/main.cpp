// GUI tests run on the offscreen platform with one QApplication for all,
// named and with Qt's Chinese texts as the program has them. HOME and the XDG
// folders are a fresh folder, so that settings and favourites never reach
// the user's own.
#include <gtest/gtest.h>
#include <QApplication>
#include <QTemporaryDir>

#include "app/ApplicationIdentity.h"
#include "ui/QtTranslations.h"

int main(int argc, char** argv) {
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + "/.local/share").toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    velorin::app::NameApplication();
    velorin::ui::LoadQtTranslations(application);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
