#pragma once
// The window "关于 Velorin": the version, the licence, the data the program
// draws on with their licences, and where the user's favourites and
// settings are kept.
#include <QDialog>
#include <QString>

#include <memory>

namespace velorin::ui {

std::unique_ptr<QDialog> CreateAboutWindow(QWidget* parent, const QString& favouritesPath,
                                           const QString& settingsPath);

}  // namespace velorin::ui
