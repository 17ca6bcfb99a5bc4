/*
 * Clears Qt's organisation name and sets the application name to kProgramName, which settle Qt's
 * data paths.
 */
#include "favourites/ProgramIdentity.h"

#include <QCoreApplication>

namespace velorin {

void UseProgramIdentity() {
    QCoreApplication::setOrganizationName(QString());
    QCoreApplication::setApplicationName(QString::fromLatin1(kProgramName));
}

}  // namespace velorin
