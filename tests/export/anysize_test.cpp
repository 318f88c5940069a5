/*
 * Runs the maze program's command line through run() and checks what it writes at unusual sizes:
 * ring counts, paper sizes and pixel sides. Each test exports into its own temporary directory,
 * expects an exit status, then reads the result back by independent means: raw bytes, an XML
 * reader, Qt's image and SVG readers, or pdftoppm for PDF pages. inkBox turns a rendered picture
 * into the extent of its drawing, so sizes can be compared as numbers with a small tolerance.
 * LoggedMessages catches what Qt would merely log while it reads an SVG.
 */
#include "bitmapfile.h"
#include "files.h"
#include "runcommandline.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

std::string str(const QString& path) {
    return path.toStdString();
}

// The messages Qt logs while an object of this class lives.
class LoggedMessages {
public:
    // Qt's handler is a plain function pointer with no object behind it, so the messages go to a
    // static list. Clearing it here gives each object a fresh start, but it also means that a
    // second object alive at the same time would wipe the first one's messages.
    LoggedMessages() { s_messages.clear(), m_previous = qInstallMessageHandler(&Keep); }
    ~LoggedMessages() { qInstallMessageHandler(m_previous); }
    static QStringList s_messages;

private:
    static void Keep(QtMsgType, const QMessageLogContext&, const QString& text) {
        s_messages << text;
    }
    // The handler in force before, put back by the destructor, so objects must end in the reverse
    // order of their creation.
    QtMessageHandler m_previous;
};
QStringList LoggedMessages::s_messages;

// Renders pages of a PDF at dpi with pdftoppm; empty when pdftoppm is missing.
QImage renderFirstPage(const QString& pdf, int dpi) {
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty())
        return {};
    // Removed with its contents on return; the QImage below has read the PNG into memory by then.
    QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("page"));
    // With -singlefile pdftoppm writes one page and adds no page number to the prefix, hence the
    // plain ".png" below. A start failure or crash gives a negative result, so it too ends in an
    // empty image.
    if (QProcess::execute(pdftoppm, {QStringLiteral("-r"), QString::number(dpi),
                                     QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf,
                                     prefix}) != 0)
        return {};
    return QImage(prefix + QStringLiteral(".png"));
}

// The box of the pixels that are not white.
QRect inkBox(const QImage& image) {
    // A null rectangle united with another gives the other, so the first inked pixel sets the box
    // and later ones widen it. A blank or null image leaves it null, with width 0. The mask below
    // leaves alpha out of the comparison.
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

} // namespace

TEST(AnySize, TwentyRingsAreSizeNineByteForByte) {
    QTemporaryDir dir;
    for (const char* name : {"m.json", "m.bmp", "m.png", "m.svg"}) {
        SCOPED_TRACE(name);
        const QString bySize = dir.filePath(QStringLiteral("size-") + QLatin1String(name));
        const QString byRings = dir.filePath(QStringLiteral("rings-") + QLatin1String(name));
        // JSON has its own output option; the three picture formats go through --export, which
        // tells them apart by the file's ending.
        const bool json = QLatin1String(name).endsWith(QLatin1String("json"));
        const std::string output = json ? "--json" : "--export";
        ASSERT_EQ(run({"--size", "9", "--seed", "31", "--solution", output, str(bySize)}).status,
                  ExitOk);
        ASSERT_EQ(run({"--rings", "20", "--seed", "31", "--solution", output, str(byRings)}).status,
                  ExitOk);
        const QByteArray expected = ReadFileBytes(bySize);
        // Without this, two files that both failed to be read would compare equal.
        ASSERT_FALSE(expected.isEmpty());
        EXPECT_EQ(ReadFileBytes(byRings), expected);
    }
}

// Every wall and path line of a 200-ring SVG, rendered 1000 pixels across, is a few pixels long
// at most, so its circles look round; Qt's own SVG reader takes the file whole.
TEST(AnySize, LargeSvgParsesWithSmoothCircles) {
    QTemporaryDir dir;
    const QString svg = dir.filePath(QStringLiteral("m.svg"));
    ASSERT_EQ(run({"--rings", "200", "--seed", "5", "--solution", "--export", str(svg)}).status,
              ExitOk);

    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    double side = 0;
    double longest = 0;
    long lines = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // The viewBox holds left, top, width and height, so item 2 is the width in drawing units.
        if (xml.name() == QLatin1String("svg"))
            side = xml.attributes().value(QLatin1String("viewBox")).split(' ').at(2).toDouble();
        // Started anew for each element, so no segment is measured from the end of one polyline to
        // the start of the next.
        QList<QPointF> points;
        if (xml.name() == QLatin1String("polyline")) {
            for (const auto& pair : xml.attributes().value(QLatin1String("points")).split(' ')) {
                const auto xy = pair.split(',');
                if (xy.size() == 2)
                    points << QPointF(xy[0].toDouble(), xy[1].toDouble());
            }
        }
        if (xml.name() == QLatin1String("path")) {
            const QString d = xml.attributes().value(QLatin1String("d")).toString();
            // Matches absolute moves and lines with whole-number coordinates. A move just sets the
            // last point; a line is measured from it. "M0,0L3,4" counts one line of length 5.
            static const QRegularExpression kCommand(QStringLiteral("([ML])(-?\\d+),(-?\\d+)"));
            QPointF last;
            for (const auto& m : kCommand.globalMatch(d)) {
                const QPointF p(m.captured(2).toDouble(), m.captured(3).toDouble());
                if (m.captured(1) == QLatin1String("L")) {
                    longest = std::max(longest, std::hypot(p.x() - last.x(), p.y() - last.y()));
                    ++lines;
                }
                last = p;
            }
        }
        for (int i = 1; i < points.size(); ++i) {
            const QPointF d = points[i] - points[i - 1];
            longest = std::max(longest, std::hypot(d.x(), d.y()));
            ++lines;
        }
    }
    // atEnd() is also true after a parse error, so the loop alone doesn't prove that the document
    // was read to its end.
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    ASSERT_GT(side, 0);
    // Guards the length check below: had the loop recognised no lines, longest would still be 0
    // and pass.
    EXPECT_GT(lines, 100000);
    // Scales drawing units to a picture 1000 pixels across: with a side of 10000 units, for
    // example, the longest line could be 40 units.
    EXPECT_LE(longest * 1000 / side, 4.0);

    // Must exist before the renderer, whose constructor parses the file and may already log
    // complaints.
    const LoggedMessages messages;
    QSvgRenderer renderer(svg);
    ASSERT_TRUE(renderer.isValid());
    QImage image(1000, 1000, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    EXPECT_TRUE(LoggedMessages::s_messages.isEmpty())
        << LoggedMessages::s_messages.join('\n').toStdString();
    // The outermost wall is drawn: the top of the circle, next to the exit, is not white.
    EXPECT_NE(inkBox(image).top(), -1);
    EXPECT_LE(inkBox(image).width(), 1000);
    EXPECT_GE(inkBox(image).width(), 980);
}

TEST(AnySize, PageNamesGiveTheirPaperAndALargeMazeFillsIt) {
    // Sizes in points, 72 to the inch: 600 mm / 25.4 x 72 is 1700.8, hence 1701. The names mix
    // upper and lower case, and the last is a custom size.
    const struct {
        const char* page;
        double width, height; // points
    } papers[] = {{"a0", 2384, 3370},
                  {"A1", 1684, 2384},
                  {"a3", 842, 1191},
                  {"tabloid", 792, 1224},
                  {"600x900mm", 1701, 2551}};
    QTemporaryDir dir;
    for (const auto& paper : papers) {
        SCOPED_TRACE(paper.page);
        const QString pdf = dir.filePath(QStringLiteral("m.pdf"));
        ASSERT_EQ(run({"--rings", "60", "--seed", "2", "--page", paper.page, "--export", str(pdf)})
                      .status,
                  ExitOk);
        // The box is found in the raw PDF. Latin-1 turns each byte into one character, so binary
        // streams in the file can't upset the decoding.
        static const QRegularExpression kMediaBox(
            QStringLiteral("/MediaBox \\[0 0 ([\\d.]+) ([\\d.]+)\\]"));
        const auto box = kMediaBox.match(QString::fromLatin1(ReadFileBytes(pdf)));
        ASSERT_TRUE(box.hasMatch());
        EXPECT_NEAR(box.captured(1).toDouble(), paper.width, 1);
        EXPECT_NEAR(box.captured(2).toDouble(), paper.height, 1);
    }

    // On A0, 10 dots an inch: a 60-ring maze spans the printable width (33.1 less half an
    // inch); size 9 keeps its outer circle 6.6 inches across, its centre 4.25 inches from the
    // page's left edge.
    const QString large = dir.filePath(QStringLiteral("large.pdf"));
    const QString classic = dir.filePath(QStringLiteral("classic.pdf"));
    ASSERT_EQ(run({"--rings", "60", "--page", "a0", "--export", str(large)}).status, ExitOk);
    ASSERT_EQ(run({"--size", "9", "--page", "a0", "--export", str(classic)}).status, ExitOk);
    const QImage largePage = renderFirstPage(large, 10);
    const QImage classicPage = renderFirstPage(classic, 10);
    // The paper sizes above have been checked by now; just the measurements on rendered pages
    // depend on pdftoppm.
    if (largePage.isNull() || classicPage.isNull())
        GTEST_SKIP() << "pdftoppm is missing";
    // At 10 dots an inch a pixel is a tenth of an inch, so a tolerance of 2 pixels allows 0.2 inch
    // for line width and rounding.
    EXPECT_NEAR(inkBox(largePage).width(), 322, 4);
    EXPECT_NEAR(inkBox(classicPage).width(), 67, 2);
    EXPECT_NEAR(inkBox(classicPage).center().x(), 42.5, 2);
}

TEST(AnySize, PixelsSetTheSideOfBitmapsAndPngsOnly) {
    QTemporaryDir dir;
    const QString bmp = dir.filePath(QStringLiteral("m.bmp"));
    const QString png = dir.filePath(QStringLiteral("m.png"));
    ASSERT_EQ(run({"--rings", "40", "--pixels", "1234", "--export", str(bmp)}).status, ExitOk);
    EXPECT_EQ(ReadFileBytes(bmp).size(), static_cast<qsizetype>(BitmapFile::FileSize(1234)));
    EXPECT_EQ(QImage(bmp).size(), QSize(1234, 1234));
    ASSERT_EQ(run({"--size", "2", "--pixels", "2000", "--export", str(png)}).status, ExitOk);
    // The expected ink width below is 2000 x 614 / 700, about 1754 pixels.
    const QImage image(png);
    EXPECT_EQ(image.size(), QSize(2000, 2000));
    // The maze's square fills the picture: the outer wall, 2 x 304 units across and 6 wide, in
    // the 700-unit square.
    EXPECT_NEAR(inkBox(image).width(), 2000 * (2 * 304 + 6) / 700, 4);

    const QString svg = dir.filePath(QStringLiteral("m.svg"));
    // Three refusals: a format without pixels, a side of 10001, and JSON output. The SVG must not
    // even be created; the PNG exists already from the export above, so its presence would tell
    // nothing.
    EXPECT_EQ(run({"--size", "2", "--pixels", "900", "--export", str(svg)}).status, ExitUsage);
    EXPECT_EQ(run({"--size", "2", "--pixels", "10001", "--export", str(png)}).status, ExitUsage);
    EXPECT_EQ(run({"--size", "2", "--pixels", "900", "--json", "-"}).status, ExitUsage);
    EXPECT_FALSE(QFile::exists(svg));
}

TEST(AnySize, CustomRingsNameTheirFilesAndDescribeTheirShape) {
    QTemporaryDir dir;
    // With a count of 2 and seed 7 the mazes take seeds 7 and 8, and each file name carries its
    // own seed after the ring count.
    ASSERT_EQ(run({"--rings", "100", "--seed", "7", "--count", "2", "--format", "svg", "--export",
                   str(dir.path())})
                  .status,
              ExitOk);
    EXPECT_TRUE(ReadFileBytes(dir.filePath(QStringLiteral("gyrelith-r100-7.svg")))
                    .contains("<title>Gyrelith maze r100-7</title>"));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("gyrelith-r100-8.svg"))));

    // A ring count given directly has no size number, so size is null. The rings reported are
    // three more than asked for: 103 for 100.
    const RunResult json = run({"--rings", "100", "--seed", "7", "--json", "-"});
    ASSERT_EQ(json.status, ExitOk);
    EXPECT_NE(json.out.find("\"size\": null,"), std::string::npos);
    EXPECT_NE(json.out.find("\"units\": 512,"), std::string::npos);
    EXPECT_NE(json.out.find("\"rings\": 103,"), std::string::npos);

    // 1001 rings are refused, and so are --rings and --size together, since both set the ring
    // count.
    EXPECT_EQ(run({"--rings", "1001", "--json", "-"}).status, ExitUsage);
    EXPECT_EQ(run({"--rings", "10", "--size", "2", "--json", "-"}).status, ExitUsage);
}
