#include "app/ApplicationIdentity.h"

#include <QGuiApplication>

#include "favourites/ProgramIdentity.h"

namespace velorin::app {

void NameApplication() {
    // The same names as velorin-cli's, so that both keep the same favourites.
    UseProgramIdentity();
    QGuiApplication::setApplicationVersion(QStringLiteral(VELORIN_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(VELORIN_APP_ID));
}

}  // namespace velorin::app
