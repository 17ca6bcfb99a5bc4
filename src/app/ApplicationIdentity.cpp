/*
 * Gives Qt the program's name and version, an empty organisation, and the desktop entry name, all
 * as application-wide settings.
 */
#include "app/ApplicationIdentity.h"

#include <QGuiApplication>

namespace velorin::app {

void NameApplication() {
    QGuiApplication::setOrganizationName(QString());
    QGuiApplication::setApplicationName(QStringLiteral("velorin"));
    QGuiApplication::setApplicationVersion(QStringLiteral(VELORIN_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(VELORIN_APP_ID));
}

}  // namespace velorin::app
