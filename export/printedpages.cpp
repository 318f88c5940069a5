/*
 * Writes a PDF through one QPainter that stays open from the first page until Finish. The writer
 * gets its layout, resolution and title at construction, and painting begins with the first page
 * added. Worksheet layouts come in points and are scaled to device units, while a maze is drawn
 * through a QtDC that lives just as long as the maze takes, so that captions and legends are drawn
 * outside its mapping. Failures gather in one flag, which Finish returns.
 */
#include "printedpages.h"

#include "distancelegend.h"
#include "gyrelith_version.h"
#include "mazedrawing.h"
#include "pagegeometry.h"
#include "pdfwalls.h"
#include "qtdc.h"
#include "reproduciblepdf.h"
#include "squaremapping.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

namespace {

// A line of text as one line: control characters such as line breaks become spaces.
QString OneLine(QString text) {
    for (QChar& c : text) {
        // One space for each control character, so the length stays the same: a line feed between
        // two words leaves one space, a CR LF pair two.
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    }
    return text;
}

} // namespace

struct PrintedPages::Impl {
    Impl(QIODevice* device, const MazeStyle& style, TrimBoxOf trimBox)
        : pdf(device, std::move(trimBox)), writer(pdf.Writer()), style(style) {}
    // Starts a new page; false when painting cannot go on.
    bool NewPage();
    // Device units a point.
    double Scale() const { return writer.resolution() / 72.0; }
    // Draws text in font with the middle, or the left end, of its baseline at a point given in
    // device units.
    void DrawText(const QString& text, const QFont& font, QPointF at, bool centred);

    // Owns the writer that the reference below is bound to, so it has to be declared first.
    // Members are destroyed in reverse order, so painter goes before the writer it paints on.
    ReproduciblePdf pdf;
    QPdfWriter& writer;
    QPainter painter;
    MazeStyle style;
    int pageCount = 0;
    // Once false it stays false, as each later result is combined with it.
    bool ok = true;
};

bool PrintedPages::Impl::NewPage() {
    // Beginning the painter already opens the first page; a newPage call for it as well would
    // leave a blank one in front. The call stands before "&& ok" so that it is made even after an
    // earlier failure.
    if (pageCount == 0)
        ok = painter.begin(&writer) && ok;
    else
        ok = writer.newPage() && ok;
    ++pageCount;
    return painter.isActive();
}

void PrintedPages::Impl::DrawText(const QString& text, const QFont& font, QPointF at,
                                  bool centred) {
    painter.setFont(font);
    painter.setPen(Qt::black);
    // Measured for the writer, so the width is in the page's device units: a centred text 300
    // units wide at x 1000 starts at 850.
    const double width = QFontMetricsF(font, &writer).horizontalAdvance(text);
    painter.drawText(QPointF(at.x() - (centred ? width / 2 : 0), at.y()), text);
}

PrintedPages::PrintedPages(QIODevice* device, const QString& title, const PictureOutput& output,
                           TrimBoxOf trimBox)
    : m_impl(std::make_unique<Impl>(device, output.style, trimBox)) {
    const double margin = trimBox ? 0.0 : PageGeometry::MARGIN;
    m_impl->writer.setPageLayout(QPageLayout(output.paper, QPageLayout::Portrait,
                                             QMarginsF(margin, margin, margin, margin),
                                             QPageLayout::Inch));
    m_impl->writer.setResolution(PageGeometry::RESOLUTION);
    // Has to be set before the first page, because the document information is written out when
    // painting begins.
    m_impl->writer.setTitle(title);
    m_impl->writer.setCreator(QStringLiteral("Gyrelith " GYRELITH_VERSION));
}

PrintedPages::~PrintedPages() {
    // Ends the document if the caller has not; after an earlier Finish the painter is inactive and
    // nothing is done twice.
    Finish();
}

void PrintedPages::AddPage(const MazePicture& picture) {
    if (!m_impl->NewPage())
        return;
    const CMaze& maze = picture.maze;
    QPointF captionAt;
    {
        const QSizeF printable = m_impl->writer.pageLayout().paintRect(QPageLayout::Inch).size();
        QtDC dc(&m_impl->painter);
        const int baseline =
            SetPrintedPageMapping(&dc, maze, printable.width(), printable.height());
        DrawMazeOnPdfPage(dc, maze, picture.shown, m_impl->style);
        // The baseline is in logical units, so it is converted while dc still holds the mapping.
        // The block then ends, dc restores the painter, and the caption's font is not scaled by
        // the maze's mapping.
        captionAt = QPointF(dc.LogicalToDeviceX(0), dc.LogicalToDeviceY(baseline));
    }
    if (!picture.title.isEmpty())
        m_impl->DrawText(picture.title, SansSerif(SheetLayout::CAPTION_POINT_SIZE), captionAt,
                         true);
    if (picture.shown.maze)
        DrawDistanceLegend(m_impl->painter, maze, m_impl->style);
}

QSizeF PrintedPages::PrintableSize() const {
    return m_impl->writer.pageLayout().paintRect(QPageLayout::Point).size();
}

void PrintedPages::AddSheetPage(const SheetLayout& layout, const QString& heading, bool nameLine) {
    if (!m_impl->NewPage())
        return;
    const double scale = m_impl->Scale();
    if (!heading.isEmpty() && !layout.heading.isEmpty()) {
        const QFont font = SansSerif(SheetLayout::HEADING_POINT_SIZE, true);
        // Control characters are replaced before the text is measured and cut, so that the width
        // compared is that of the line really drawn.
        const QString text =
            QFontMetricsF(font, &m_impl->writer)
                .elidedText(OneLine(heading), Qt::ElideRight, layout.heading.width() * scale);
        // The layout is in points with y downward: a box whose bottom is at 40 puts the baseline
        // at 34, leaving 6 points for descenders, and the scale then applies to both coordinates.
        m_impl->DrawText(text, font,
                         QPointF(layout.heading.center().x(), layout.heading.bottom() - 6) * scale,
                         true);
    }
    if (nameLine && !layout.nameLine.isEmpty())
        m_impl->DrawText(
            QString::fromUtf8(SheetLayout::NAME_LINE), SansSerif(SheetLayout::NAME_LINE_POINT_SIZE),
            QPointF(layout.nameLine.left(), layout.nameLine.bottom() - 5) * scale, false);
}

void PrintedPages::DrawInCell(const SheetLayout::Cell& cell, const MazePicture& picture) {
    // Without a page begun there is nothing to paint on, so the call does nothing.
    if (!m_impl->painter.isActive())
        return;
    const double scale = m_impl->Scale();
    {
        // The maze's logical square on the cell's square, y upward, in whole device units, so
        // that a maze in the printed page's place is drawn exactly as printing draws it.
        const int logical = MazeSide(picture.maze);
        // At 144 units an inch, for example, a point is 2 units, and a square 200 points wide gets
        // a side of 400.
        const int side = qRound(cell.maze.width() * scale);
        QtDC dc(&m_impl->painter);
        MapLogicalSquare(
            &dc, logical, {side, -side},
            {qRound(cell.maze.center().x() * scale), qRound(cell.maze.center().y() * scale)});
        DrawMazeOnPdfPage(dc, picture.maze, picture.shown, m_impl->style);
    }
    if (!picture.title.isEmpty())
        m_impl->DrawText(picture.title, SansSerif(SheetLayout::CAPTION_POINT_SIZE),
                         cell.captionCentre * scale, true);
    if (!cell.legend.isEmpty() && picture.shown.maze) {
        QPainter& painter = m_impl->painter;
        // The legend is drawn from the painter's origin, so the origin moves to the box's corner;
        // without the restore, everything drawn later on the page would be shifted too.
        painter.save();
        painter.translate(qRound(cell.legend.left() * scale), qRound(cell.legend.top() * scale));
        DrawDistanceLegend(painter, picture.maze, m_impl->style,
                           qRound(cell.legend.width() * scale));
        painter.restore();
    }
}

void PrintedPages::DrawTextLine(const QString& text, double pointSize, bool bold,
                                QPointF baselineCentre, double width) {
    if (!m_impl->painter.isActive() || text.isEmpty())
        return;
    const double scale = m_impl->Scale();
    const QFont font = SansSerif(pointSize, bold);
    const QString line = QFontMetricsF(font, &m_impl->writer)
                             .elidedText(OneLine(text), Qt::ElideRight, width * scale);
    m_impl->DrawText(line, font, baselineCentre * scale, true);
}

bool PrintedPages::Finish() {
    if (m_impl->painter.isActive()) {
        // Ending the painter writes the rest of the document, so it comes before pdf.Finish, which
        // passes on the bytes still held back. Both calls stand left of "&&", so an earlier
        // failure does not skip them.
        m_impl->ok = m_impl->painter.end() && m_impl->ok;
        m_impl->ok = m_impl->pdf.Finish() && m_impl->ok;
    }
    return m_impl->ok;
}
