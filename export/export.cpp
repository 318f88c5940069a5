/*
 * Makes maze pictures as BMP, PNG, SVG or PDF, chooses paper sizes, and draws printed pages. BMP
 * and PNG start from the same memory surface, while SVG and PDF are drawn through a QtDC on a
 * painter. WritePictureFile builds the other formats in memory, where empty bytes mean failure,
 * but streams a BMP row by row. PrintedPages keeps one painter open from the first page to Finish,
 * and its success flag stays false after a failure.
 */
#include "export.h"

#include "bitmapfile.h"
#include "gyrelith_version.h"
#include "mazedrawing.h"
#include "pagegeometry.h"
#include "pdfwalls.h"
#include "qtdc.h"
#include "rasterdc.h"
#include "savefile.h"
#include "squaremapping.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QImageWriter>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSvgGenerator>

#if defined(__GLIBC__)
#include <langinfo.h>
#include <locale.h>
#endif

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
// 96 / 0.0254 is 3779.5, rounded up to a whole number.
constexpr int kDotsPerMeter = 3780; // 96 dots an inch

struct FormatName {
    PictureFormat format;
    const char* extension;
};
// Both directions of the lookup read this table, so a format missing here has neither a name nor
// an extension.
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
    // suffix() is what follows the last dot, so "maze.v2.PNG" gives "PNG", which the lookup
    // accepts in either case.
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

void DrawPicture(RasterDC& surface, const CMaze& maze, const MazeDisplay& display,
                 const MazeStyle& style) {
    const int side = surface.Width();
    const int mazeSide = MazeSide(maze);
    // The fill is measured in pixels, so an earlier mapping is cleared first. The maze is then
    // mapped with its origin at the centre and a positive height, which makes y run downward.
    surface.SetMapMode(MM_TEXT);
    surface.SetViewportOrg(0, 0);
    surface.FillSolidRect(0, 0, side, side, kWhite);
    MapLogicalSquare(&surface, mazeSide, {side, side}, {side / 2, side / 2});
    DrawMaze(&surface, maze, display, 0, 0, style);
    surface.SetMapMode(MM_TEXT);
    surface.SetViewportOrg(0, 0);
}

namespace {

// The memory surface of the export, side x side pixels, with the picture drawn on it.
std::unique_ptr<RasterDC> memoryBitmap(const MazePicture& picture, const PictureOutput& output) {
    const int side = output.pixels;
    auto dc = std::make_unique<RasterDC>(side, side, kWhite);
    DrawPicture(*dc, picture.maze, picture.display, output.style);
    return dc;
}

// The bitmap file of a square memory surface, row by row into sink.
template <class Sink> bool streamBitmap(const RasterDC& surface, Sink&& sink) {
    // The pointer to the pixels is borrowed from surface, so the surface must live until the
    // stream has ended. Pixel (x, y) is at y * side + x, without padding between rows.
    const int side = surface.Width();
    const COLORREF* bits = surface.Pixels();
    return StreamBitmapFile(
        side, [bits, side](int x, int y) { return bits[static_cast<std::size_t>(y) * side + x]; },
        sink);
}

// The picture the way up the window shows it: drawn on the memory surface with y downward, so
// upside down there, and turned over as the bitmap file turns it.
QImage pictureImage(const MazePicture& picture, const PictureOutput& output) {
    const auto memory = memoryBitmap(picture, output);
    QImage image(output.pixels, output.pixels, QImage::Format_RGB32);
    // 96 dots an inch, as the SVG has; left alone it would be the screen's, or a guess.
    image.setDotsPerMeterX(kDotsPerMeter);
    image.setDotsPerMeterY(kDotsPerMeter);
    // The last argument turns the rows over, which puts the downward drawing the right way up.
    CopyPixels(*memory, image, true);
    return image;
}

QByteArray bitmapFileBytes(const MazePicture& picture, const PictureOutput& output) {
    const auto memory = memoryBitmap(picture, output);
    QByteArray bytes;
    // Reserving the exact size avoids growing the array as the runs arrive. For 701 pixels a row
    // takes 2103 bytes padded to 2104, so the file has 54 + 2104 * 701 = 1,474,958 bytes.
    bytes.reserve(static_cast<qsizetype>(BitmapFile::FileSize(output.pixels)));
    streamBitmap(*memory, [&bytes](const std::uint8_t* data, std::size_t count) {
        bytes.append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(count));
        // Appending to memory gives no failure to report, so the result of streamBitmap is not
        // looked at.
        return true;
    });
    return bytes;
}

QByteArray pngFileBytes(const MazePicture& picture, const PictureOutput& output) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    // The title has to be set before write, which puts it into the file together with the image.
    if (!picture.title.isEmpty())
        writer.setText(QStringLiteral("Title"), picture.title);
    if (!writer.write(pictureImage(picture, output)))
        return {};
    return bytes;
}

QByteArray svgFileBytes(const MazePicture& picture, const PictureOutput& output) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(QSize(CLASSIC_SIDE, CLASSIC_SIDE));
    generator.setResolution(96); // CLASSIC_SIDE CSS pixels across
    // The maze's own square: 700 units, or more for a large maze.
    const int side = MazeSide(picture.maze);
    // The view box has one unit for each logical unit of the maze, while the size stays
    // CLASSIC_SIDE. A larger maze is therefore scaled down into the same picture instead of making
    // it larger.
    generator.setViewBox(QRect(0, 0, side, side));
    generator.setTitle(picture.title);
    generator.setDescription(QStringLiteral("A round maze drawn by Gyrelith"));
    QPainter painter;
    if (!painter.begin(&generator))
        return {};
    // The generator writes the painter's font into the file, though nothing is written in it;
    // a font of its own keeps the file the same whatever the application's font.
    QFont font(QStringLiteral("Sans Serif"));
    font.setPixelSize(12);
    font.setWeight(QFont::Normal);
    font.setStyle(QFont::StyleNormal);
    painter.setFont(font);
    {
        // The inner block ends the QtDC before painter.end() is called. The negative height makes
        // y run upward, so this picture needs no turning over afterwards, and the white square
        // starts at minus half a side because the origin is in the centre.
        QtDC dc(&painter);
        MapLogicalSquare(&dc, side, {side, -side}, {side / 2, side / 2});
        dc.FillSolidRect(-side / 2, -side / 2, side, side, kWhite);
        DrawMaze(&dc, picture.maze, picture.display, 0, 0, output.style);
    }
    if (!painter.end())
        return {};
    return bytes;
}

QByteArray pdfFileBytes(const MazePicture& picture, const PictureOutput& output) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    PrintedPages pages(&buffer, picture.title, output);
    pages.AddPage(picture);
    // Finish is called here instead of being left to the destructor, because its result decides
    // whether the bytes are a whole document.
    if (!pages.Finish())
        return {};
    return bytes;
}

} // namespace

QByteArray PictureFileBytes(const MazePicture& picture, const PictureOutput& output) {
    switch (output.format) {
    case PictureFormat::Bmp:
        return bitmapFileBytes(picture, output);
    case PictureFormat::Png:
        return pngFileBytes(picture, output);
    case PictureFormat::Svg:
        return svgFileBytes(picture, output);
    case PictureFormat::Pdf:
        return pdfFileBytes(picture, output);
    }
    return {};
}

bool WritePictureFile(const FilePath& path, const MazePicture& picture, const PictureOutput& output,
                      QString& error) {
    // An empty array stands for any failure to make the picture, so it is caught before the path
    // is touched. The BMP case skips this array and draws its surface directly.
    if (output.format != PictureFormat::Bmp) {
        const QByteArray bytes = PictureFileBytes(picture, output);
        if (bytes.isEmpty()) {
            error = QStringLiteral("the %1 picture could not be made")
                        .arg(PictureFormatExtension(output.format).toUpper());
            return false;
        }
        return WriteFileAtomically(path, bytes, error);
    }
    // The temporary surface lives until the end of this full expression, which covers the whole
    // call that reads its pixels.
    return WriteBitmapFile(path, *memoryBitmap(picture, output), error);
}

bool WriteBitmapFile(const FilePath& path, const RasterDC& surface, QString& error) {
    // Row by row into the file, without a copy of the whole file in memory.
    return WriteFileAtomically(
        path,
        [&surface](QIODevice& file) {
            // A failed WriteAll returns false to the stream, which stops at once and passes the
            // false on to WriteFileAtomically.
            return streamBitmap(surface, [&file](const std::uint8_t* data, std::size_t count) {
                return WriteAll(file, reinterpret_cast<const char*>(data),
                                static_cast<qint64>(count));
            });
        },
        error);
}

// Accepts a listed name or a size such as "210x297mm" in any case, and returns nothing for other
// text. Each number has one to four digits before an optional fraction, so "89.5x127mm" matches
// and "12345x100mm" does not.
std::optional<QPageSize> PaperNamed(const QString& name) {
    static const struct {
        const char* name;
        QPageSize::PageSizeId id;
    } kPapers[] = {{"a4", QPageSize::A4},          {"letter", QPageSize::Letter},
                   {"a3", QPageSize::A3},          {"a2", QPageSize::A2},
                   {"a1", QPageSize::A1},          {"a0", QPageSize::A0},
                   {"tabloid", QPageSize::Tabloid}};
    const QString lower = name.toLower();
    for (const auto& paper : kPapers) {
        if (lower == QLatin1String(paper.name))
            return QPageSize(paper.id);
    }
    // The whole name: a "$" would also stop before a newline at its end.
    static const QRegularExpression kMillimetres(QRegularExpression::anchoredPattern(
        QStringLiteral("([0-9]{1,4}(?:\\.[0-9]+)?)x([0-9]{1,4}(?:\\.[0-9]+)?)mm")));
    const QRegularExpressionMatch match = kMillimetres.match(lower);
    if (!match.hasMatch())
        return std::nullopt;
    const QSizeF size(match.captured(1).toDouble(), match.captured(2).toDouble());
    // The limits themselves are allowed, and each side is tested alone, so one side out of range
    // is enough to refuse the paper.
    if (size.width() < MIN_PAPER_MM || size.height() < MIN_PAPER_MM ||
        size.width() > MAX_PAPER_MM || size.height() > MAX_PAPER_MM)
        return std::nullopt;
    // ExactMatch keeps the size as it was typed; a looser match could replace it with a standard
    // paper of nearly the same size.
    return QPageSize(size, QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
}

QPageSize LocalePaperSize() {
#if defined(__GLIBC__)
    // The empty name takes the paper category from the user's environment. When that locale cannot
    // be loaded, the choice falls to the measurement system below.
    if (locale_t locale = newlocale(LC_PAPER_MASK, "", locale_t()); locale) {
        // glibc keeps these two items as numbers in the place of the string pointer.
        union {
            unsigned int word;
            char* string;
        } width{}, height{};
        width.string = nl_langinfo_l(_NL_PAPER_WIDTH, locale);
        height.string = nl_langinfo_l(_NL_PAPER_HEIGHT, locale);
        freelocale(locale);
        // Zero or a value of 10000 or more is not taken as millimetres. FuzzyMatch allows for the
        // rounding to whole millimetres: 216 x 279 is recognised as Letter, which is 215.9 x
        // 279.4.
        if (width.word > 0 && height.word > 0 && width.word < 10000 && height.word < 10000)
            return QPageSize(QSizeF(width.word, height.word), QPageSize::Millimeter, QString(),
                             QPageSize::FuzzyMatch);
    }
#endif
    return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem
               ? QPageSize(QPageSize::Letter)
               : QPageSize(QPageSize::A4);
}

namespace {

// A line of text as one line: control characters such as line breaks become spaces.
QString OneLine(QString text) {
    for (QChar& c : text) {
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    }
    return text;
}

} // namespace

struct PrintedPages::Impl {
    Impl(QIODevice* device, const MazeStyle& style) : writer(device), style(style) {}
    // Starts a new page; false when painting cannot go on.
    bool NewPage();
    // Device units a point.
    double Scale() const { return writer.resolution() / 72.0; }
    // Draws text in font with the middle, or the left end, of its baseline at a point given in
    // device units.
    void DrawText(const QString& text, const QFont& font, QPointF at, bool centred);

    // The writer is declared before the painter, so the painter is destroyed first, while the
    // device it paints on still exists.
    QPdfWriter writer;
    QPainter painter;
    MazeStyle style;
    int pageCount = 0;
    bool ok = true;
};

bool PrintedPages::Impl::NewPage() {
    // Beginning to paint opens the first page by itself; calling newPage there as well would leave
    // an empty page in front. The call stands before "&& ok" so that it runs even after an earlier
    // failure, while ok keeps that failure.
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
    // The width is measured for the writer, so it is in the same device units as the point;
    // centring moves the start left by half of it.
    const double width = QFontMetricsF(font, &writer).horizontalAdvance(text);
    painter.drawText(QPointF(at.x() - (centred ? width / 2 : 0), at.y()), text);
}

PrintedPages::PrintedPages(QIODevice* device, const QString& title, const PictureOutput& output)
    : m_impl(std::make_unique<Impl>(device, output.style)) {
    const double margin = PageGeometry::MARGIN;
    // Layout, resolution and document information are set here, before the first page begins
    // painting, so that they hold from page one.
    m_impl->writer.setPageLayout(QPageLayout(output.paper, QPageLayout::Portrait,
                                             QMarginsF(margin, margin, margin, margin),
                                             QPageLayout::Inch));
    m_impl->writer.setResolution(PageGeometry::RESOLUTION);
    m_impl->writer.setTitle(title);
    m_impl->writer.setCreator(QStringLiteral("Gyrelith " GYRELITH_VERSION));
}

PrintedPages::~PrintedPages() {
    // A document abandoned midway is ended here, while the writer is still there. The device
    // passed to the constructor must outlive this object.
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
        DrawMazeOnPdfPage(dc, maze, picture.display, m_impl->style);
        // The caption's place is converted from logical to device units while the mapping is at
        // hand, because DrawText works in device units after the QtDC has gone.
        captionAt = QPointF(dc.LogicalToDeviceX(0), dc.LogicalToDeviceY(baseline));
    }
    if (!picture.title.isEmpty())
        m_impl->DrawText(picture.title, SansSerif(SheetLayout::CAPTION_POINT_SIZE), captionAt,
                         true);
}

QSizeF PrintedPages::PrintableSize() const {
    // Points, the unit of SheetLayout, whose positions are multiplied by Scale() only when they
    // are drawn.
    return m_impl->writer.pageLayout().paintRect(QPageLayout::Point).size();
}

void PrintedPages::AddSheetPage(const SheetLayout& layout, const QString& heading, bool nameLine) {
    if (!m_impl->NewPage())
        return;
    const double scale = m_impl->Scale();
    if (!heading.isEmpty() && !layout.heading.isEmpty()) {
        const QFont font = SansSerif(SheetLayout::HEADING_POINT_SIZE, true);
        // Line breaks are replaced before the text is measured, so the heading is shortened as a
        // single line. The available width is scaled to device units to agree with the metrics.
        const QString text =
            QFontMetricsF(font, &m_impl->writer)
                .elidedText(OneLine(heading), Qt::ElideRight, layout.heading.width() * scale);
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
    // Nothing is drawn before a page has been started or after Finish.
    if (!m_impl->painter.isActive())
        return;
    const double scale = m_impl->Scale();
    {
        // The maze's logical square on the cell's square, y upward, in whole device units, so
        // that a maze in the printed page's place is drawn exactly as printing draws it.
        const int logical = MazeSide(picture.maze);
        // Width and centre are rounded separately to whole units. At 720 dots an inch a point is
        // 10 units, so a cell 200.04 points wide becomes 2000 units.
        const int side = qRound(cell.maze.width() * scale);
        QtDC dc(&m_impl->painter);
        MapLogicalSquare(
            &dc, logical, {side, -side},
            {qRound(cell.maze.center().x() * scale), qRound(cell.maze.center().y() * scale)});
        DrawMazeOnPdfPage(dc, picture.maze, picture.display, m_impl->style);
    }
    if (!picture.title.isEmpty())
        m_impl->DrawText(picture.title, SansSerif(SheetLayout::CAPTION_POINT_SIZE),
                         cell.captionCentre * scale, true);
}

bool PrintedPages::Finish() {
    // Ending the painter completes the document, and a failure there counts like one on a page. A
    // second call, such as the destructor's, finds the painter inactive and returns the same
    // result.
    if (m_impl->painter.isActive())
        m_impl->ok = m_impl->painter.end() && m_impl->ok;
    return m_impl->ok;
}
