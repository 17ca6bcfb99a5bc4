#pragma once
// How the program names itself to Qt and to the desktop.

namespace velorin::app {

// The application name "velorin" without an organisation, which makes Qt's
// AppDataLocation the user's data folder the core reads libraries from, and
// the desktop entry's name, by which a desktop shows the window's icon.
void NameApplication();

}  // namespace velorin::app
