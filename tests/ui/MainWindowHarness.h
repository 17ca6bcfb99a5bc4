#pragma once
// A main window on the offscreen platform with a recording desktop, and the
// means to reach its controls by the names of the window's form.
#include <gtest/gtest.h>
#include <QFile>
#include <QSettings>

#include "RecordingDesktop.h"
#include "numerology/NameOrigin.h"
#include "ui/MainWindow.h"
#include "ui/SharedState.h"
#include "ui/WindowSettings.h"

namespace velorin::ui {

// A name as a run would have made it, for rows a test adds to the lists.
inline NameOrigin MadeName(const std::string& surname, const std::string& givenName,
                           const BirthDate& birthDate = kDefaultBirthDate) {
    return {surname, givenName, static_cast<int>(QString::fromStdString(givenName).size()), std::nullopt, birthDate};
}

// Each window starts as on a first start: no remembered settings, no favourites.
struct FreshUserData {
    FreshUserData() {
        QSettings(WindowSettingsPath(), QSettings::NativeFormat).clear();
        for (const QString suffix : {"", "-wal", "-shm"}) QFile::remove(DefaultFavouritesPath() + suffix);
    }
};

struct MainWindowHarness {
    template <class Control>
    Control* Find(const char* name) {
        auto* control = window.findChild<Control*>(QString::fromUtf8(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }

    FreshUserData freshUserData;
    SharedState state;
    RecordingDesktop desktop;
    MainWindow window{state, desktop};
};

}  // namespace velorin::ui
