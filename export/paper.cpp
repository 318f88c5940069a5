#include "paper.h"

#include "paperwords.h"

#include <QLocale>
#include <QRegularExpression>
#include <QSizeF>

#if defined(__GLIBC__)
#include <langinfo.h>
#include <locale.h>
#endif

std::optional<QPageSize> PaperNamed(const QString& name) {
    const QString lower = name.toLower();
    for (const PaperWord& paper : PAPER_WORDS) {
        if (lower == QLatin1String(paper.word))
            return QPageSize(paper.id);
    }
    // The whole name: a "$" would also stop before a newline at its end.
    static const QRegularExpression kSides(QRegularExpression::anchoredPattern(
        QStringLiteral("([0-9]{1,4}(?:\\.[0-9]+)?)x([0-9]{1,4}(?:\\.[0-9]+)?)(mm|in)")));
    const QRegularExpressionMatch match = kSides.match(lower);
    if (!match.hasMatch())
        return std::nullopt;
    const bool inches = match.captured(3) == QLatin1String("in");
    const QSizeF size(match.captured(1).toDouble(), match.captured(2).toDouble());
    const QSizeF mm = inches ? size * 25.4 : size;
    if (mm.width() < MIN_PAPER_MM || mm.height() < MIN_PAPER_MM || mm.width() > MAX_PAPER_MM ||
        mm.height() > MAX_PAPER_MM)
        return std::nullopt;
    return QPageSize(size, inches ? QPageSize::Inch : QPageSize::Millimeter, QString(),
                     QPageSize::ExactMatch);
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
        if (width.word > 0 && height.word > 0 && width.word < 10000 && height.word < 10000)
            return QPageSize(QSizeF(width.word, height.word), QPageSize::Millimeter, QString(),
                             QPageSize::FuzzyMatch);
    }
#endif
    return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem
               ? QPageSize(QPageSize::Letter)
               : QPageSize(QPageSize::A4);
}
