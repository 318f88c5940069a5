#pragma once

#include "printinfo.h"

#include <QString>

#include <functional>
#include <memory>

class CDC;
class QPrinter;
class QWidget;

// Draws the one printed page on a printing surface: sets the print mapping for the page that
// info describes and draws the maze.
using PageDrawer = std::function<void(CDC* pDC, const CPrintInfo& info)>;

// The printer that printing, print preview and Print Setup share while the program runs: the
// system's default printer until a dialog chooses another, with the paper chosen there. Also
// keeps the number of pages print preview shows side by side, the setting
// "Settings/PreviewPages": read when the session starts, written back when it ends unless 0.
class PrintSession {
public:
    PrintSession();
    ~PrintSession();
    PrintSession(const PrintSession&) = delete;
    PrintSession& operator=(const PrintSession&) = delete;

    QPrinter* Printer();

    // File > Print: the printer dialog, then one page. With dialog false (direct printing) the
    // dialog shows only when there is no default printer. Every failure is shown in a message
    // box over parent; a cancelled dialog prints nothing.
    void Print(QWidget* parent, const PageDrawer& drawPage, bool dialog = true);
    // File > Print Preview: the page as it will print, in a window of its own.
    void Preview(QWidget* parent, const PageDrawer& drawPage);
    // File > Print Setup: chooses the printer and its paper; prints nothing.
    void Setup(QWidget* parent);

    // Prints exactly one page on printer. A PDF file is written whole or not at all: an
    // existing file stays as it was unless the new one is complete. On failure returns false
    // and sets error.
    static bool PrintPage(QPrinter* printer, const PageDrawer& drawPage, QString& error);

    // Printing to a PDF file: the page in memory, then the file written whole or not at all.
    static bool PrintPageToFile(const QPrinter* printer, const PageDrawer& drawPage,
                                QString& error);

    // What a job on printer tells the page's drawing: the printable area of its paper.
    static CPrintInfo PageInfo(const QPrinter* printer);

    // True when the printer is Qt's stand-in for a missing printer: a PDF file with no name.
    static bool IsMissingPrinter(const QPrinter* printer);

    int m_nNumPreviewPages = 0;

private:
    std::unique_ptr<QPrinter> m_pPrinter;
};
