#include "favourites/ProgramIdentity.h"

#include <QCoreApplication>

namespace velorin {

void UseProgramIdentity() {
    QCoreApplication::setOrganizationName(QString());
    QCoreApplication::setApplicationName(QStringLiteral("velorin"));
}

}  // namespace velorin
