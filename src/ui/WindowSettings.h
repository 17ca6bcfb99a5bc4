#pragma once
// What the main window remembers from one start to the next: every check
// box, choice and number box of the naming page, its surname, fixed
// character and date boxes, the evaluation page's date boxes, the window's
// geometry and the page last shown. Controls are found by their names.
#include <memory>

class QMainWindow;
class QSettings;
class QWidget;

namespace velorin::ui {

// The program's settings file, under its own names (velorin/velorin.conf in
// the user's configuration folder). What an earlier version kept under Qt's
// "Unknown Organization" is taken over the first time.
std::unique_ptr<QSettings> ProgramSettings();

// The page index shown when the window was last closed; -1 when none was remembered.
// `namingPage` holds the check boxes and choices that are remembered.
int RestoreWindowSettings(QMainWindow& window, const QWidget& namingPage);
void SaveWindowSettings(const QMainWindow& window, const QWidget& namingPage, int pageIndex);

}  // namespace velorin::ui
