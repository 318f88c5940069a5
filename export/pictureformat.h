#pragma once

#include <QString>

#include <optional>
#include <string_view>

// The picture formats a maze can be exported in.
enum class PictureFormat { Bmp, Png, Svg, Pdf };

// The format that a file name's extension names (.bmp, .png, .svg, .pdf, any case), or that a
// format name names (bmp, png, svg, pdf): the words of FORMAT_WORDS; nothing for any other.
std::optional<PictureFormat> PictureFormatOfFileName(const QString& fileName);
std::optional<PictureFormat> PictureFormatNamed(const QString& name);
// The same for a word or a path given as bytes, without a library: the format that a word of
// FORMAT_WORDS names, or the extension of the path's last part (after its last dot) does.
std::optional<PictureFormat> PictureFormatOfWord(std::string_view word);
std::optional<PictureFormat> PictureFormatOfPath(std::string_view path);
// The extension without the dot: "bmp", "png", "svg", "pdf".
QString PictureFormatExtension(PictureFormat format);
