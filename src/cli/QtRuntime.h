#pragma once
// velorin-cli runs without Qt until a command needs it: the favourites store
// (Qt SQL loads its driver through an application object) and the saved
// report (fonts and drawing need a GUI application; without a display it
// draws on the offscreen platform).
#include <QCoreApplication>

#include <memory>

namespace velorin::cli {

std::unique_ptr<QCoreApplication> StartQtCore();
std::unique_ptr<QCoreApplication> StartQtGui();

}  // namespace velorin::cli
