#include "pictureformat.h"

#include <QFileInfo>

namespace {

struct FormatName {
    PictureFormat format;
    const char* extension;
};
constexpr FormatName kFormats[] = {
    {PictureFormat::Bmp, "bmp"},
    {PictureFormat::Png, "png"},
    {PictureFormat::Svg, "svg"},
    {PictureFormat::Pdf, "pdf"},
};

} // namespace

std::optional<PictureFormat> PictureFormatNamed(const QString& name) {
    for (const FormatName& entry : kFormats) {
        if (name.compare(QLatin1String(entry.extension), Qt::CaseInsensitive) == 0)
            return entry.format;
    }
    return std::nullopt;
}

std::optional<PictureFormat> PictureFormatOfFileName(const QString& fileName) {
    const QString suffix = QFileInfo(fileName).suffix();
    if (suffix.isEmpty())
        return std::nullopt;
    return PictureFormatNamed(suffix);
}

QString PictureFormatExtension(PictureFormat format) {
    for (const FormatName& entry : kFormats) {
        if (entry.format == format)
            return QLatin1String(entry.extension);
    }
    return {};
}
