#pragma once
// A main window on the offscreen platform with a recording desktop, and the
// means to reach its controls by the names of the window's form.
#include <gtest/gtest.h>
#include <QBrush>
#include <QEventLoop>
#include <QFile>
#include <QPushButton>
#include <QSettings>

#include "RecordingDesktop.h"
#include "numerology/NameOrigin.h"
#include "ui/GenerationPage.h"
#include "ui/MainWindow.h"
#include "ui/NameList.h"
#include "ui/SharedState.h"
#include "ui/WindowSettings.h"

namespace velorin::ui {

// A name as a run would have made it, for rows a test adds to the lists.
inline NameOrigin MadeName(const std::string& surname, const std::string& givenName,
                           const BirthDate& birthDate = kDefaultBirthDate) {
    return {surname, givenName, static_cast<int>(QString::fromStdString(givenName).size()), std::nullopt, birthDate};
}

// A list row's tooltip and text colour, as the view asks for them.
inline QString RowToolTip(const NameList& list, int row) {
    return list.model()->index(row, 0).data(Qt::ToolTipRole).toString();
}
inline QColor RowColour(const NameList& list, int row) {
    return list.model()->index(row, 0).data(Qt::ForegroundRole).value<QBrush>().color();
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

    // Clicks the start button and waits until the run it started has ended.
    void RunToTheEnd() {
        auto* page = window.findChild<GenerationPage*>();
        QEventLoop untilTheEnd;
        QObject::connect(page, &GenerationPage::runEnded, &untilTheEnd, &QEventLoop::quit);
        Find<QPushButton>("按钮1")->click();
        if (page->Running()) untilTheEnd.exec();
    }

    FreshUserData freshUserData;
    SharedState state;
    RecordingDesktop desktop;
    MainWindow window{state, desktop};
};

}  // namespace velorin::ui
