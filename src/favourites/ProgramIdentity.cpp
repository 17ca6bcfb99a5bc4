#include "favourites/ProgramIdentity.h"

#include <QCoreApplication>

namespace velorin {

void UseProgramIdentity() {
    QCoreApplication::setOrganizationName(QStringLiteral("Velorin"));
    QCoreApplication::setApplicationName(QStringLiteral("velorin"));
}

}  // namespace velorin
