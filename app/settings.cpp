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

Ink InkSetting() {
    const QString name = ProgramSettings().value(QStringLiteral("Settings/Ink")).toString();
    return InkNamed(name.toStdString()).value_or(Ink::Colour);
}

void SetInkSetting(Ink ink) {
    ProgramSettings().setValue(QStringLiteral("Settings/Ink"), QString::fromUtf8(InkName(ink)));
}

void ApplySettingsIdentity() {
    QCoreApplication::setOrganizationName(organization());
    QCoreApplication::setApplicationName(application());
}
