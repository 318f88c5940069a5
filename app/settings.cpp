#include "settings.h"

#include "commands.h"

#include <QCoreApplication>

namespace {

QString organization() {
    return QStringLiteral("Quillfern");
}

QString application() {
    return QString::fromUtf8(StringText(AFX_IDS_APP_TITLE));
}

} // namespace

QSettings ProgramSettings() {
    return QSettings(organization(), application());
}

void ApplySettingsIdentity() {
    QCoreApplication::setOrganizationName(organization());
    QCoreApplication::setApplicationName(application());
}
