#include "export.h"

#include "bitmapfile.h"
#include "gyrelith_version.h"
#include "mazedrawing.h"
#include "qtdc.h"
#include "rasterdc.h"
#include "savefile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QImageWriter>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#if defined(__GLIBC__)
#include <langinfo.h>
#include <locale.h>
#endif

namespace {

constexpr int kSide = BitmapFile::SIDE;
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr double kPrintableMarginInches = 0.25;
constexpr int kPdfResolution = 1200;
constexpr double kCaptionPointSize = 9.0;
// The caption's baseline in the printed page's logical units: half an inch under the
// 700 x 700 square, 9.25 inches below the top of the printable area.
constexpr int kCaptionBaselineY = -400;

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

namespace {

// The memory surface of the export, white, with the picture drawn upside down.
std::unique_ptr<RasterDC> MemoryBitmap(const CMaze& maze, const MazeDisplay& display,
                                       const MazeStyle& style) {
    auto dc = std::make_unique<RasterDC>(kSide, kSide, kWhite);
    DrawMaze(dc.get(), maze, display, kSide / 2, kSide / 2, style);
    return dc;
}

} // namespace

QImage PictureImage(const CMaze& maze, const MazeDisplay& display, const MazeStyle& style) {
    const auto memory = MemoryBitmap(maze, display, style);
    QImage image(kSide, kSide, QImage::Format_RGB32);
    for (int y = 0; y < kSide; ++y) {
        const COLORREF* from = memory->Pixels() + (kSide - 1 - y) * kSide;
        auto* to = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < kSide; ++x)
            to[x] = qRgb(GetRValue(from[x]), GetGValue(from[x]), GetBValue(from[x]));
    }
    return image;
}

QByteArray BitmapFileBytes(const CMaze& maze, const MazeDisplay& display, const MazeStyle& style) {
    const auto memory = MemoryBitmap(maze, display, style);
    const COLORREF* pixels = memory->Pixels();
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(BitmapFile::FILE_SIZE));
    StreamBitmapFile([pixels](int x, int y) { return pixels[y * kSide + x]; },
                     [&bytes](const std::uint8_t* data, std::size_t count) {
                         bytes.append(reinterpret_cast<const char*>(data),
                                      static_cast<qsizetype>(count));
                         return true;
                     });
    return bytes;
}

QByteArray PngFileBytes(const CMaze& maze, const MazeDisplay& display, const QString& title,
                        const MazeStyle& style) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!title.isEmpty())
        writer.setText(QStringLiteral("Title"), title);
    if (!writer.write(PictureImage(maze, display, style)))
        return {};
    return bytes;
}

QByteArray SvgFileBytes(const CMaze& maze, const MazeDisplay& display, const QString& title,
                        const MazeStyle& style) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(QSize(kSide, kSide));
    generator.setResolution(96); // 700 CSS pixels across
    generator.setViewBox(QRect(0, 0, kSide, kSide));
    generator.setTitle(title);
    generator.setDescription(QStringLiteral("A round maze drawn by Gyrelith"));
    QPainter painter;
    if (!painter.begin(&generator))
        return {};
    {
        QtDC dc(&painter);
        dc.SetMapMode(MM_ISOTROPIC);
        dc.SetWindowExt(kSide, kSide);
        dc.SetViewportExt(kSide, -kSide);
        dc.SetViewportOrg(kSide / 2, kSide / 2);
        dc.FillSolidRect(-kSide / 2, -kSide / 2, kSide, kSide, kWhite);
        DrawMaze(&dc, maze, display, 0, 0, style);
    }
    if (!painter.end())
        return {};
    return bytes;
}

QByteArray PdfFileBytes(const CMaze& maze, const MazeDisplay& display, const QPageSize& paper,
                        const QString& title, const MazeStyle& style) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    PrintedPages pages(&buffer, paper, title, style);
    pages.AddPage(maze, display, title);
    if (!pages.Finish())
        return {};
    return bytes;
}

QByteArray PictureFileBytes(PictureFormat format, const CMaze& maze, const MazeDisplay& display,
                            const QPageSize& paper, const QString& title, const MazeStyle& style) {
    switch (format) {
    case PictureFormat::Bmp:
        return BitmapFileBytes(maze, display, style);
    case PictureFormat::Png:
        return PngFileBytes(maze, display, title, style);
    case PictureFormat::Svg:
        return SvgFileBytes(maze, display, title, style);
    case PictureFormat::Pdf:
        return PdfFileBytes(maze, display, paper, title, style);
    }
    return {};
}

bool WritePictureFile(const FilePath& path, PictureFormat format, const CMaze& maze,
                      const MazeDisplay& display, const QPageSize& paper, const QString& title,
                      QString& error, const MazeStyle& style) {
    if (format != PictureFormat::Bmp) {
        const QByteArray bytes = PictureFileBytes(format, maze, display, paper, title, style);
        if (bytes.isEmpty()) {
            error = QStringLiteral("the %1 picture could not be made")
                        .arg(PictureFormatExtension(format).toUpper());
            return false;
        }
        return WriteFileAtomically(path, bytes, error);
    }
    // The bitmap goes to the file row by row, without a copy of the whole file in memory.
    const auto memory = MemoryBitmap(maze, display, style);
    const COLORREF* pixels = memory->Pixels();
    return WriteFileAtomically(
        path,
        [pixels](QIODevice& file) {
            return StreamBitmapFile([pixels](int x, int y) { return pixels[y * kSide + x]; },
                                    [&file](const std::uint8_t* data, std::size_t count) {
                                        return WriteAll(file, reinterpret_cast<const char*>(data),
                                                        static_cast<qint64>(count));
                                    });
        },
        error);
}

QPageSize LocalePaperSize() {
#if defined(__GLIBC__)
    if (locale_t locale = newlocale(LC_PAPER_MASK, "", locale_t()); locale) {
        // glibc keeps these two items as numbers in the place of the string pointer.
        union {
            unsigned int word;
            char* string;
        } width{}, height{};
        width.string = nl_langinfo_l(_NL_PAPER_WIDTH, locale);
        height.string = nl_langinfo_l(_NL_PAPER_HEIGHT, locale);
        freelocale(locale);
        if (width.word > 0 && height.word > 0 && width.word < 10000 && height.word < 10000)
            return QPageSize(QSizeF(width.word, height.word), QPageSize::Millimeter, QString(),
                             QPageSize::FuzzyMatch);
    }
#endif
    return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem
               ? QPageSize(QPageSize::Letter)
               : QPageSize(QPageSize::A4);
}

struct PrintedPages::Impl {
    Impl(QIODevice* device, const MazeStyle& style) : writer(device), style(style) {}
    QPdfWriter writer;
    QPainter painter;
    MazeStyle style;
    int pageCount = 0;
    bool ok = true;
};

PrintedPages::PrintedPages(QIODevice* device, const QPageSize& paper, const QString& title,
                           const MazeStyle& style)
    : m_impl(std::make_unique<Impl>(device, style)) {
    const double margin = kPrintableMarginInches;
    m_impl->writer.setPageLayout(QPageLayout(paper, QPageLayout::Portrait,
                                             QMarginsF(margin, margin, margin, margin),
                                             QPageLayout::Inch));
    m_impl->writer.setResolution(kPdfResolution);
    m_impl->writer.setTitle(title);
    m_impl->writer.setCreator(QStringLiteral("Gyrelith " GYRELITH_VERSION));
}

PrintedPages::~PrintedPages() {
    Finish();
}

void PrintedPages::AddPage(const CMaze& maze, const MazeDisplay& display, const QString& caption) {
    QPainter& painter = m_impl->painter;
    if (m_impl->pageCount == 0)
        m_impl->ok = painter.begin(&m_impl->writer) && m_impl->ok;
    else
        m_impl->ok = m_impl->writer.newPage() && m_impl->ok;
    ++m_impl->pageCount;
    if (!painter.isActive())
        return;

    QPointF captionAt;
    {
        QtDC dc(&painter, true);
        SetPrintedPageMapping(&dc);
        DrawMaze(&dc, maze, display, 0, 0, m_impl->style);
        captionAt = QPointF(dc.LogicalToDeviceX(0), dc.LogicalToDeviceY(kCaptionBaselineY));
    }
    if (caption.isEmpty())
        return;
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(kCaptionPointSize);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const double width = QFontMetricsF(font, &m_impl->writer).horizontalAdvance(caption);
    painter.drawText(QPointF(captionAt.x() - width / 2, captionAt.y()), caption);
}

bool PrintedPages::Finish() {
    if (m_impl->painter.isActive())
        m_impl->ok = m_impl->painter.end() && m_impl->ok;
    return m_impl->ok;
}
