/*
 * Copies the fixed names and version into QCoreApplication's static properties, which can be set
 * before an application object exists.
 */
#include "appidentity.h"

#include <QCoreApplication>

namespace corvak::identity {

void apply()
{
    QCoreApplication::setOrganizationName(QString::fromLatin1(organizationName));
    QCoreApplication::setOrganizationDomain(QString::fromLatin1(organizationDomain));
    QCoreApplication::setApplicationName(QString::fromLatin1(applicationName));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(applicationVersion));
}

} // namespace corvak::identity
