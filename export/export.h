#pragma once

#include <QByteArray>
#include <QImage>
#include <QPageSize>
#include <QString>

#include "bitmapfile.h"
#include "mazestyle.h"
#include "savefile.h"
#include "sheetlayout.h"

#include <memory>
#include <optional>

class CMaze;
class MazeDisplay;
class RasterDC;
class QIODevice;

// The picture formats a maze can be exported in.
enum class PictureFormat { Bmp, Png, Svg, Pdf };

// The format that a file name's extension names (.bmp, .png, .svg, .pdf, any case), or that a
// format name names (bmp, png, svg, pdf); nothing for any other.
std::optional<PictureFormat> PictureFormatOfFileName(const QString& fileName);
std::optional<PictureFormat> PictureFormatNamed(const QString& name);
// The extension without the dot: "bmp", "png", "svg", "pdf".
QString PictureFormatExtension(PictureFormat format);

// Every picture below is drawn in the pens of style; the default style draws in colour.

// Draws the picture on a square memory surface: white, the maze's square filling it, y
// downward (so upside down there, as the bitmap file turns it over). Leaves the surface's
// mapping as it found it, one pixel a unit. File > Save and the exports draw with this.
void DrawPicture(RasterDC& surface, const CMaze& maze, const MazeDisplay& display,
                 const MazeStyle& style = {});

// The exported picture, pixels x pixels (700 unless asked otherwise), the way up the window
// shows it: drawn into a white memory surface (RasterDC) with the maze's square filling it and
// y downward, so upside down there, and turned over as the bitmap file turns it. At 700 pixels
// a maze of up to 20 rings of cells has one logical unit a pixel.
QImage PictureImage(const CMaze& maze, const MazeDisplay& display, const MazeStyle& style = {},
                    int pixels = BitmapFile::SIDE);

// The whole picture file in each format; empty when it could not be made. The bitmap file holds the
// memory surface's top row first, so it shows upright; the PNG holds the same picture. The SVG is
// the maze's logical square (700 x 700 up to 20 rings of cells) with the maze centre at (0, 0)
// and y upward through a flipping transform, 700 CSS pixels across. The PDF is one printed page.
// The title names the maze in the files that can carry it: the PNG's "Title" text, the SVG's title,
// the PDF's document title and the caption under the maze on its page.
QByteArray BitmapFileBytes(const CMaze& maze, const MazeDisplay& display,
                           const MazeStyle& style = {}, int pixels = BitmapFile::SIDE);
QByteArray PngFileBytes(const CMaze& maze, const MazeDisplay& display, const QString& title,
                        const MazeStyle& style = {}, int pixels = BitmapFile::SIDE);
QByteArray SvgFileBytes(const CMaze& maze, const MazeDisplay& display, const QString& title,
                        const MazeStyle& style = {});
QByteArray PdfFileBytes(const CMaze& maze, const MazeDisplay& display, const QPageSize& paper,
                        const QString& title, const MazeStyle& style = {});
QByteArray PictureFileBytes(PictureFormat format, const CMaze& maze, const MazeDisplay& display,
                            const QPageSize& paper, const QString& title,
                            const MazeStyle& style = {}, int pixels = BitmapFile::SIDE);

// Writes the picture file to path whole or not at all (WriteFileAtomically); on failure
// returns false with error set to the system's reason.
bool WritePictureFile(const FilePath& path, PictureFormat format, const CMaze& maze,
                      const MazeDisplay& display, const QPageSize& paper, const QString& title,
                      QString& error, const MazeStyle& style = {}, int pixels = BitmapFile::SIDE);

// Writes a square memory surface as a bitmap file, top row first, whole or not at all.
bool WriteBitmapFile(const FilePath& path, const RasterDC& surface, QString& error);

// The paper that a name names, in any case: a4, letter, a3, a2, a1, a0, tabloid, or WxHmm
// (W and H millimetres from 50 to 5000, with decimals if need be); nothing for any other.
std::optional<QPageSize> PaperNamed(const QString& name);

// The paper of the user's locale (LC_PAPER): A4 or Letter, or whatever size it names.
QPageSize LocalePaperSize();

// A PDF document of printed pages, every maze on them drawn in the pens of style. Each page
// has the printable area of a typical printer, a quarter inch in from every edge. A printed
// page has the maze drawn as printing draws it, in 0.01-inch units with its centre 4.00 inches
// right of and 5.25 inches below the printable area's top-left corner; a worksheet page has
// mazes and texts where a SheetLayout puts them. Texts need a QGuiApplication for their fonts.
class PrintedPages {
public:
    PrintedPages(QIODevice* device, const QPageSize& paper, const QString& title,
                 const MazeStyle& style = {});
    ~PrintedPages();
    PrintedPages(const PrintedPages&) = delete;
    PrintedPages& operator=(const PrintedPages&) = delete;

    // Adds a printed page with the maze and, when caption is not empty, that line of text
    // centred under the maze.
    void AddPage(const CMaze& maze, const MazeDisplay& display, const QString& caption = {});

    // The printable area of the pages, in points.
    QSizeF PrintableSize() const;
    // Adds a worksheet page with heading, unless it is empty, and with the name line when
    // nameLine is true, where layout puts them; a heading too long for the page is cut short.
    void AddSheetPage(const SheetLayout& layout, const QString& heading, bool nameLine);
    // Draws the maze into the square of cell on the current worksheet page, and the caption,
    // unless it is empty, centred under it.
    void DrawInCell(const SheetLayout::Cell& cell, const CMaze& maze, const MazeDisplay& display,
                    const QString& caption);
    // Ends the document; false when painting failed.
    bool Finish();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
