#include "translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

Translations::Translations(const QLocale& locale) {
    // The source texts are English: when English comes first among the user's languages, no
    // other language listed after it may replace them.
    const QStringList languages = locale.uiLanguages();
    if (!languages.isEmpty() && QLocale(languages.front()).language() == QLocale::English)
        return;
    if (m_program.load(locale, QStringLiteral("gyrelith"), QStringLiteral("_"),
                       QStringLiteral(":/i18n")))
        QCoreApplication::installTranslator(&m_program);
    if (m_qt.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&m_qt);
}
