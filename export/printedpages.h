#pragma once

#include "picture.h"
#include "reproduciblepdf.h"
#include "sheetlayout.h"

#include <QSizeF>
#include <QString>

#include <memory>

class QIODevice;

// A PDF document of printed pages on output.paper, every maze on them drawn in the pens of
// output.style. Each page has the printable area and resolution of PageGeometry. A printed page
// has the maze drawn as printing draws it (SetPrintedPageMapping); a worksheet page has mazes
// and texts where a SheetLayout puts them. Texts need a QGuiApplication for their fonts.
// With trimBox, the pages have no margins: the printable area is the whole page, and each page
// gets the bleed and trim boxes of ReproduciblePdf.
class PrintedPages {
public:
    PrintedPages(QIODevice* device, const QString& title, const PictureOutput& output,
                 TrimBoxOf trimBox = {});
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
    // title, unless it is empty, centred under it as the caption; and the legend of its colours
    // in the cell's legend box, when it has one and the cells are coloured.
    void DrawInCell(const SheetLayout::Cell& cell, const MazePicture& picture);
    // Draws one line of text in a sans-serif font of that size with the middle of its baseline
    // at a point, in points from the printable area's top left corner; cut short when wider
    // than width points.
    void DrawTextLine(const QString& text, double pointSize, bool bold, QPointF baselineCentre,
                      double width);
    // Ends the document; false when painting failed.
    bool Finish();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
