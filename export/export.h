#pragma once

#include "picture.h"
#include "savefile.h"
#include "sheetlayout.h"

#include <QByteArray>
#include <QPageSize>
#include <QSizeF>
#include <QString>

#include <memory>
#include <optional>

class CMaze;
class MazeDisplay;
class RasterDC;
class QIODevice;

// The format that a file name's extension names (.bmp, .png, .svg, .pdf, any case), or that a
// format name names (bmp, png, svg, pdf); nothing for any other.
std::optional<PictureFormat> PictureFormatOfFileName(const QString& fileName);
std::optional<PictureFormat> PictureFormatNamed(const QString& name);
// The extension without the dot: "bmp", "png", "svg", "pdf".
QString PictureFormatExtension(PictureFormat format);

// Draws the picture on a square memory surface in the pens of style: white, the maze's square
// filling it, y downward (so upside down there, as the bitmap file turns it over). Leaves the
// surface's mapping as it found it, one pixel a unit. File > Save and the exports draw with this.
void DrawPicture(RasterDC& surface, const CMaze& maze, const MazeDisplay& display,
                 const MazeStyle& style = {});

// The whole picture file; empty when it could not be made.
// - BMP: the memory surface of DrawPicture, output.pixels square, top row first, so that it
//   shows upright. At 700 pixels a maze of up to 20 rings of cells has one logical unit a pixel.
// - PNG: the same picture, with the title as its "Title" text.
// - SVG: the maze's logical square (700 x 700 up to 20 rings of cells) with the maze centre at
//   (0, 0) and y upward through a flipping transform, 700 CSS pixels across, titled.
// - PDF: one printed page on output.paper, with the title as the document's title and as the
//   caption under the maze.
QByteArray PictureFileBytes(const MazePicture& picture, const PictureOutput& output);

// Writes the picture file to path whole or not at all (WriteFileAtomically); on failure
// returns false with error set to the system's reason.
bool WritePictureFile(const FilePath& path, const MazePicture& picture, const PictureOutput& output,
                      QString& error);

// Writes a square memory surface as a bitmap file, top row first, whole or not at all.
bool WriteBitmapFile(const FilePath& path, const RasterDC& surface, QString& error);

// The sides that a paper given as WxHmm may have, in millimetres.
constexpr int MIN_PAPER_MM = 50;
constexpr int MAX_PAPER_MM = 5000;

// The paper that a name names, in any case: a4, letter, a3, a2, a1, a0, tabloid, or WxHmm
// (W and H millimetres from MIN_PAPER_MM to MAX_PAPER_MM, with decimals if need be); nothing for
// any other.
std::optional<QPageSize> PaperNamed(const QString& name);

// The paper of the user's locale (LC_PAPER): A4 or Letter, or whatever size it names.
QPageSize LocalePaperSize();

// A PDF document of printed pages on output.paper, every maze on them drawn in the pens of
// output.style. Each page has the printable area and resolution of PageGeometry. A printed page
// has the maze drawn as printing draws it (SetPrintedPageMapping); a worksheet page has mazes
// and texts where a SheetLayout puts them. Texts need a QGuiApplication for their fonts.
class PrintedPages {
public:
    PrintedPages(QIODevice* device, const QString& title, const PictureOutput& output);
    ~PrintedPages();
    PrintedPages(const PrintedPages&) = delete;
    PrintedPages& operator=(const PrintedPages&) = delete;

    // Adds a printed page with the picture's maze and, unless it is empty, its title centred
    // under the maze.
    void AddPage(const MazePicture& picture);

    // The printable area of the pages, in points.
    QSizeF PrintableSize() const;
    // Adds a worksheet page with heading, unless it is empty, and with the name line when
    // nameLine is true, where layout puts them; a heading too long for the page is cut short.
    void AddSheetPage(const SheetLayout& layout, const QString& heading, bool nameLine);
    // Draws the picture's maze into the square of cell on the current worksheet page, and its
    // title, unless it is empty, centred under it as the caption.
    void DrawInCell(const SheetLayout::Cell& cell, const MazePicture& picture);
    // Ends the document; false when painting failed.
    bool Finish();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
