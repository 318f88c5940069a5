#pragma once

#include <QTranslator>

class QLocale;

// The window's texts in the user's language: the program's own translation for locale and Qt's
// translation of its standard dialogs, where installed, both in effect while this object lives.
// A language without a translation keeps the English texts. The command line stays English:
// only the window makes one.
class Translations {
public:
    explicit Translations(const QLocale& locale);
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

private:
    QTranslator m_program;
    QTranslator m_qt;
};
