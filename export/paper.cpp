/*
 * Makes Qt page sizes for export, either from a name, which PaperOfName parses before PageSize
 * converts it, or from the locale.
 */
#include "paper.h"

#include <QLocale>
#include <QSizeF>

#if defined(__GLIBC__)
#include <langinfo.h>
#include <locale.h>
#endif

QPageSize Paper::PageSize() const {
    if (id)
        return QPageSize(*id);
    // ExactMatch keeps a custom size as given, where a fuzzy match could swap it for a standard
    // paper a hair away.
    return QPageSize(QSizeF(width, height), inches ? QPageSize::Inch : QPageSize::Millimeter,
                     QString(), QPageSize::ExactMatch);
}

std::optional<QPageSize> PaperNamed(const QString& name) {
    const std::optional<Paper> paper = PaperOfName(name.toStdString());
    return paper ? std::optional<QPageSize>(paper->PageSize()) : std::nullopt;
}

QPageSize LocalePaperSize() {
#if defined(__GLIBC__)
    if (locale_t locale = newlocale(LC_PAPER_MASK, "", locale_t()); locale) {
        // glibc keeps these two items as numbers in the place of the string pointer.
        union {
            unsigned int word;
            char* string;
        } width{}, height{};
        width.string = nl_langinfo_l(_NL_PAPER_WIDTH, locale);
        height.string = nl_langinfo_l(_NL_PAPER_HEIGHT, locale);
        freelocale(locale);
        // Zero or absurd sizes fall through to the measurement system below. The fuzzy match lets
        // whole millimetres find their paper: 216 x 279 becomes Letter, which is really 215.9 x
        // 279.4.
        if (width.word > 0 && height.word > 0 && width.word < 10000 && height.word < 10000)
            return QPageSize(QSizeF(width.word, height.word), QPageSize::Millimeter, QString(),
                             QPageSize::FuzzyMatch);
    }
#endif
    return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem
               ? QPageSize(QPageSize::Letter)
               : QPageSize(QPageSize::A4);
}
