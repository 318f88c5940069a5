#pragma once

#include <QString>

#include <optional>

// The picture formats a maze can be exported in.
enum class PictureFormat { Bmp, Png, Svg, Pdf };

// The format that a file name's extension names (.bmp, .png, .svg, .pdf, any case), or that a
// format name names (bmp, png, svg, pdf): the words of FORMAT_WORDS; nothing for any other.
std::optional<PictureFormat> PictureFormatOfFileName(const QString& fileName);
std::optional<PictureFormat> PictureFormatNamed(const QString& name);
// The extension without the dot: "bmp", "png", "svg", "pdf".
QString PictureFormatExtension(PictureFormat format);
