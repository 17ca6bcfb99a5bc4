#pragma once
// What the main window remembers from one start to the next (QSettings):
// the naming page's surname, sex, count, fixed-character settings, pool, date
// boxes, threshold and whether names must match the 喜用神, the evaluation
// page's date boxes, the window's geometry and the page last shown. Controls are found by their names.
#include <QString>

class QMainWindow;

namespace velorin::ui {

// The settings file, $XDG_CONFIG_HOME/velorin/velorin.conf
// (~/.config/velorin/velorin.conf): kept under the program's own
// organisation name, as the application itself names none.
QString WindowSettingsPath();

// The page index shown when the window was last closed; -1 when none was remembered.
int RestoreWindowSettings(QMainWindow& window);
void SaveWindowSettings(const QMainWindow& window, int pageIndex);

}  // namespace velorin::ui
