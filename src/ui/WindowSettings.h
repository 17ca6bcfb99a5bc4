#pragma once
// What the main window remembers from one start to the next: every check
// box, choice and number box of the naming page, its surname, fixed
// character and date boxes, the evaluation page's date boxes, the window's
// geometry and the page last shown. Controls are found by their names.
#include <QString>

class QMainWindow;
class QWidget;

namespace velorin::ui {

// The settings file, $XDG_CONFIG_HOME/velorin/velorin.conf
// (~/.config/velorin/velorin.conf): kept under the program's own
// organisation name, as the application itself names none. What an earlier
// version kept under Qt's "Unknown Organization" is taken over the first time.
QString WindowSettingsPath();

// The page index shown when the window was last closed; -1 when none was remembered.
// `namingPage` holds the check boxes and choices that are remembered.
int RestoreWindowSettings(QMainWindow& window, const QWidget& namingPage);
void SaveWindowSettings(const QMainWindow& window, const QWidget& namingPage, int pageIndex);

}  // namespace velorin::ui
