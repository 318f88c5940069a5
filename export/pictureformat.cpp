/*
 * Maps between picture formats and their words by searching FORMAT_WORDS, so names and file
 * extensions follow one table.
 */
#include "pictureformat.h"

#include "formatwords.h"

#include <QFileInfo>

std::optional<PictureFormat> PictureFormatNamed(const QString& name) {
    for (const FormatWord& entry : FORMAT_WORDS) {
        if (name.compare(QLatin1String(entry.word), Qt::CaseInsensitive) == 0)
            return entry.format;
    }
    return std::nullopt;
}

std::optional<PictureFormat> PictureFormatOfFileName(const QString& fileName) {
    // Only what follows the last dot counts: "maze.v2.PNG" gives "PNG", which PictureFormatNamed
    // matches in any case.
    const QString suffix = QFileInfo(fileName).suffix();
    if (suffix.isEmpty())
        return std::nullopt;
    return PictureFormatNamed(suffix);
}

QString PictureFormatExtension(PictureFormat format) {
    for (const FormatWord& entry : FORMAT_WORDS) {
        if (entry.format == format)
            return QLatin1String(entry.word);
    }
    return {};
}
