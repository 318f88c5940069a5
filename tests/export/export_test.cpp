/*
 * Runs the command line through its export options and reads back what it wrote: bitmaps, PNGs and
 * SVGs as pixels or markup, PDFs as raw bytes or through the poppler tools pdftoppm and pdftotext.
 * Expected results come from the program's own drawing code (SolvedMaze with MazePicture and
 * PictureFileBytes, or DrawMaze on a recording device context), from pixel positions worked out
 * from the maze's geometry, or from a second export to compare with. Tests that look at a rendered
 * PDF or its words end early as skipped when the helper returns no pages. A smaller group calls
 * LayOutSheet and OutputRows directly, without writing a file. The tests that write files do so in
 * a temporary directory of their own, so they can run in any order.
 */
#include "childprocess.h"
#include "export.h"
#include "files.h"
#include "generatedmaze.h"
#include "outputwriters.h"
#include "runcommandline.h"

#include "maze.h"
#include "mazedisplay.h"
#include "mazedrawing.h"
#include "mazesize.h"
#include "recordingdc.h"
#include "sheetlayout.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <functional>
#include <memory>
#include <numbers>
#include <sstream>

namespace {

// The display state of a maze whose path is shown to its full length, to match what an export with
// --solution draws.
MazeDisplay completed(const CMaze& maze) {
    MazeDisplay display;
    display.ShowWholePath(maze.m_nPathLen);
    return display;
}

// The coordinates are cut down to whole pixels, not rounded. The mask drops the alpha byte, which
// QImage::pixel sets to 0xFF for opaque images, so that results compare equal to constants such as
// kWhite.
QRgb at(const QImage& image, double x, double y) {
    return image.pixel(static_cast<int>(x), static_cast<int>(y)) & 0xFFFFFF;
}

// An exact match after dropping alpha, so blended edge pixels do not count.
int countColour(const QImage& image, QRgb colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            n += (image.pixel(x, y) & 0xFFFFFF) == colour;
    }
    return n;
}

// These hold 0xRRGGBB with a zero alpha byte, so compare them with pixels only after masking with
// 0xFFFFFF, as at() and countColour() do.
constexpr QRgb kWhite = 0xFFFFFF;
constexpr QRgb kOrange = 0xFF8040;
constexpr QRgb kGreen = 0x40FF40;
constexpr QRgb kBlue = 0x4040FF;

// Renders pages of a PDF at dpi with pdftoppm; empty when pdftoppm is missing.
std::vector<QImage> renderPdf(const QString& pdf, int dpi) {
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty())
        return {};
    QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("page"));
    // A nonzero exit gives an empty list too, just as a missing tool does.
    if (QProcess::execute(pdftoppm, {QStringLiteral("-r"), QString::number(dpi),
                                     QStringLiteral("-png"), pdf, prefix}) != 0)
        return {};
    // pdftoppm pads page numbers with zeros to the width of the last one, so sorting by name is
    // also page order: page-01 to page-12, never page-1, page-10, page-2. The images are loaded
    // into memory here because the directory goes away on return.
    std::vector<QImage> pages;
    QStringList names =
        QDir(dir.path()).entryList({QStringLiteral("page-*.png")}, QDir::Files, QDir::Name);
    for (const QString& name : names)
        pages.emplace_back(dir.filePath(name));
    return pages;
}

// Counts page objects in the raw bytes. The line end in the pattern keeps the page tree's "/Type
// /Pages" out of the count, since an "s" is not white space. Latin-1 turns each byte into one
// character, so binary streams in the file cannot upset the conversion. This relies on the page
// dictionaries standing uncompressed in the file.
int pdfPageCount(const QByteArray& pdf) {
    return static_cast<int>(
        QString::fromLatin1(pdf).count(QRegularExpression(QStringLiteral("/Type /Page\\s*\\n"))));
}

} // namespace

// Exports the same maze twice, with and without its solution. The second name ends in upper case,
// and the run must accept that and still write a bitmap.
TEST(Export, BitmapIsTheUprightPictureWithThePathOnlyWithSolution) {
    QTemporaryDir dir;
    const QString plain = dir.filePath(QStringLiteral("plain.bmp"));
    const QString solved = dir.filePath(QStringLiteral("solved.BMP"));
    ASSERT_EQ(run({"--size", "1", "--seed", "3", "--export", plain.toStdString()}).status, ExitOk);
    ASSERT_EQ(
        run({"--size", "1", "--seed", "3", "--solution", "--export", solved.toStdString()}).status,
        ExitOk);

    for (const QString& path : {plain, solved}) {
        SCOPED_TRACE(path.toStdString());
        const QByteArray bytes = ReadFileBytes(path);
        // A 54-byte header and 700 x 700 pixels of 3 bytes: 54 + 1470000. A row is 2100 bytes, a
        // multiple of four, so it needs no padding.
        ASSERT_EQ(bytes.size(), 1470054);
        EXPECT_TRUE(bytes.startsWith("BM"));
        const QImage image(path);
        ASSERT_EQ(image.size(), QSize(700, 700));
        // 7 rings: outer circle radius 300, exit gap over units 0 to 3 (0 to 11.25 degrees).
        const double gap = 11.25 / 2 * std::numbers::pi / 180;
        // The angle is the middle of the gap, 5.625 degrees clockwise from the top, which gives
        // pixel (379, 51). Without the solution the gap is bare paper; with it the path leaves
        // through the gap in green.
        EXPECT_EQ(at(image, 350 + 300 * std::sin(gap), 350 - 300 * std::cos(gap)),
                  path == plain ? kWhite : kGreen)
            << "exit gap at the top";
        // The point opposite the gap through the centre, pixel (320, 648), must be wall. An
        // upside-down picture would swap the two results, so the pair proves that the rows are the
        // right way up.
        EXPECT_EQ(at(image, 350 - 300 * std::sin(gap), 350 + 300 * std::cos(gap)), kOrange)
            << "outer wall at the bottom";
    }
    const QImage withPath(solved);
    const QImage withoutPath(plain);
    // The thresholds only ask for a clear presence of both path colours. The check without the
    // solution is exact: not one pixel may have either colour.
    EXPECT_GT(countColour(withPath, kGreen), 100);
    EXPECT_GT(countColour(withPath, kBlue), 100);
    EXPECT_EQ(countColour(withoutPath, kGreen) + countColour(withoutPath, kBlue), 0);
}

// Clearing the display leaves the maze object as it is but shows none of it, and the picture must
// still have its full size.
TEST(Export, BitmapOfNoMazeOnShowIsWhite) {
    const auto maze = SolvedMaze(RingsOfSize(4), 1);
    MazeDisplay display = completed(*maze);
    display.Clear();
    const QByteArray bytes =
        PictureFileBytes(MazePicture(*maze, display.Shown(maze->m_nPathLen)), {});
    ASSERT_EQ(bytes.size(), 1470054);
    // Past the 54-byte header each byte is 0xFF, so each pixel is white and no line was drawn.
    EXPECT_EQ(bytes.mid(54), QByteArray(700 * 700 * 3, '\xFF'));
}

TEST(Export, PngShowsTheSamePictureAsTheBitmap) {
    QTemporaryDir dir;
    const QString bmp = dir.filePath(QStringLiteral("m.bmp"));
    const QString png = dir.filePath(QStringLiteral("m.png"));
    for (const QString& path : {bmp, png})
        ASSERT_EQ(run({"--size", "9", "--seed", "42", "--solution", "--export", path.toStdString()})
                      .status,
                  ExitOk);
    const QImage fromPng(png);
    ASSERT_EQ(fromPng.size(), QSize(700, 700));
    // QImage's comparison also takes the pixel format into account, and the two files may load in
    // different ones. Bringing both to RGB32 leaves only the colours to compare.
    EXPECT_EQ(fromPng.convertToFormat(QImage::Format_RGB32),
              QImage(bmp).convertToFormat(QImage::Format_RGB32));
}

// Every line of the SVG is a line of DrawMaze at origin (0, 0), in order, with its pen.
TEST(Export, SvgHoldsTheLogicalLinesUnderAFlippingTransform) {
    QTemporaryDir dir;
    const QString svg = dir.filePath(QStringLiteral("m.svg"));
    ASSERT_EQ(
        run({"--size", "5", "--seed", "8", "--solution", "--export", svg.toStdString()}).status,
        ExitOk);

    const auto maze = SolvedMaze(RingsOfSize(5), 8);
    RecordingDC expected;
    // Records the lines in drawing order with their end points, width and colour. The origin is
    // (0, 0) because the SVG keeps logical coordinates and leaves the move to the middle of the
    // picture to its transform.
    DrawMaze(&expected, *maze, completed(*maze), 0, 0);

    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    // The attributes of the g elements open at this point, innermost last. A start tag pushes and
    // an end tag pops, so back() is the group that directly holds the current path and carries its
    // pen.
    std::vector<QXmlStreamAttributes> groups;
    std::size_t line = 0;
    QString viewBox;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == QLatin1String("g"))
            groups.pop_back();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("svg"))
            viewBox = xml.attributes().value(QLatin1String("viewBox")).toString();
        if (xml.name() == QLatin1String("g"))
            groups.push_back(xml.attributes());
        // Only unfilled paths inside a group are maze lines; other paths are passed over and do
        // not advance the line counter.
        if (xml.name() != QLatin1String("path") || groups.empty() ||
            groups.back().value(QLatin1String("fill")) != QLatin1String("none"))
            continue;
        const QXmlStreamAttributes& pen = groups.back();
        // A path's lines: each L from the point before it.
        const QStringList commands = xml.attributes()
                                         .value(QLatin1String("d"))
                                         .toString()
                                         .split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // The point the previous command ended at, as "x,y". An M command only sets it, while an L
        // draws from it and then sets it, so "M0,0 L5,0 L5,5" is two lines: 0,0 to 5,0 and 5,0 to
        // 5,5.
        QString last;
        for (const QString& command : commands) {
            if (command.startsWith(QLatin1Char('L'))) {
                // Stops before reading past the recorded lines if the SVG holds more than DrawMaze
                // drew. The count after the loop catches the opposite case, an SVG with too few.
                ASSERT_LT(line, expected.lines.size());
                const auto& want = expected.lines[line++];
                EXPECT_EQ(last, QStringLiteral("%1,%2").arg(want.from.x).arg(want.from.y));
                EXPECT_EQ(command.mid(1), QStringLiteral("%1,%2").arg(want.to.x).arg(want.to.y));
                // The matrix maps (x, y) to (350 + x, 350 - y): the logical y axis points up and
                // the SVG's points down. The logical point (0, 300) lands at (350, 50), near the
                // top.
                EXPECT_EQ(pen.value(QLatin1String("transform")),
                          QLatin1String("matrix(1,0,0,-1,350,350)"));
                EXPECT_EQ(pen.value(QLatin1String("stroke-width")).toInt(), want.width);
                EXPECT_EQ(
                    pen.value(QLatin1String("stroke")),
                    QColor(GetRValue(want.color), GetGValue(want.color), GetBValue(want.color))
                        .name());
            }
            last = command.mid(1);
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(line, expected.lines.size());
    EXPECT_EQ(viewBox, QStringLiteral("0 0 700 700"));
}

// The maze centre 4.00 in right of and 5.25 in below the printable area's corner, a quarter
// inch in from the page's edges; at most 7 in across; the exit gap at the top.
TEST(Export, PdfIsOnePrintedPageOnTheChosenPaper) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("m.pdf"));
    ASSERT_EQ(run({"--size", "9", "--seed", "2", "--page", "letter", "--export", pdf.toStdString()})
                  .status,
              ExitOk);
    const QByteArray bytes = ReadFileBytes(pdf);
    EXPECT_EQ(pdfPageCount(bytes), 1);
    EXPECT_TRUE(bytes.contains("/MediaBox [0 0 612.000000 792.000000]"));

    // Writes over the Letter file, so the page rendered below is the A4 one. The same centre
    // serves for both papers because it is measured from the page's top-left corner.
    ASSERT_EQ(
        run({"--size", "9", "--seed", "2", "--page", "A4", "--export", pdf.toStdString()}).status,
        ExitOk);
    EXPECT_TRUE(ReadFileBytes(pdf).contains("/MediaBox [0 0 595.000000 842.000000]"));

    const std::vector<QImage> pages = renderPdf(pdf, 100);
    if (pages.empty())
        GTEST_SKIP() << "pdftoppm is needed to look at the page";
    ASSERT_EQ(pages.size(), 1u);
    const QImage& page = pages.front();
    // The maze's coloured pixels; the caption under it is grey.
    QRect drawn;
    // Both boxes start out null, and uniting a null QRect with another gives the other, so they
    // grow from the first pixel found without a special case.
    QRect caption;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QRgb pixel = page.pixel(x, y);
            // Sorting by colour works on blended edges too: an orange wall fading to white still
            // has unequal channels, and grey text fading to white still has equal ones.
            if (qRed(pixel) != qGreen(pixel) || qGreen(pixel) != qBlue(pixel))
                drawn |= QRect(x, y, 1, 1);
            else if ((pixel & 0xFFFFFF) != kWhite)
                caption |= QRect(x, y, 1, 1);
        }
    }
    // The caption's box takes in each grey pixel of the page, so this also proves that there is
    // none above or inside the maze.
    EXPECT_GT(caption.top(), drawn.bottom());
    // 23 rings: outer circle radius 3.30 in, jambs to 3.37 in, walls 0.06 in wide.
    const double cx = (0.25 + 4.00) * 100;
    // The centre is pixel (425, 550). Half a wall's width adds 0.03 in to each radius: 3.33 in at
    // the left, right and bottom, and 3.40 in at the top, where the jambs reach further. The
    // drawing should therefore span 92 to 758 across and 210 to 883 down, give or take 2 pixels.
    const double cy = (0.25 + 5.25) * 100;
    EXPECT_NEAR(drawn.left(), cx - 333, 2);
    EXPECT_NEAR(drawn.right(), cx + 333, 2);
    EXPECT_NEAR(drawn.top(), cy - 340, 2);
    EXPECT_NEAR(drawn.bottom(), cy + 333, 2);
}

TEST(Export, WriteFailureNamesTheFileAndLeavesNothing) {
    QTemporaryDir dir;
    const std::string missing = dir.filePath(QStringLiteral("no/such/maze.png")).toStdString();
    const RunResult r = run({"--size", "2", "--export", missing});
    EXPECT_EQ(r.status, ExitFailure);
    EXPECT_NE(r.err.find("'" + missing + "'"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("No such file or directory"), std::string::npos) << r.err;
    // The missing directories on the way to the file must not have been created either.
    EXPECT_TRUE(QDir(dir.path()).isEmpty());

    // The trailing slash makes this the directory for two separate files. It does not exist, and
    // the export must fail without creating it.
    const std::string missingDir = dir.filePath(QStringLiteral("mazes/")).toStdString();
    const RunResult toMissingDir = run({"--size", "2", "--count", "2", "--export", missingDir});
    EXPECT_EQ(toMissingDir.status, ExitFailure);
    EXPECT_NE(toMissingDir.err.find("No such file or directory"), std::string::npos);
    EXPECT_TRUE(QDir(dir.path()).isEmpty());

    // A regular file used as if it were a directory. The system's reason differs from the one for
    // a missing path, and the file in the way must keep its content.
    const QString file = dir.filePath(QStringLiteral("file.pdf"));
    WriteFileBytes(file, "old");
    const RunResult underFile = run({"--size", "2", "--export", file.toStdString() + "/"});
    EXPECT_EQ(underFile.status, ExitFailure);
    EXPECT_NE(underFile.err.find("Not a directory"), std::string::npos) << underFile.err;
    EXPECT_EQ(ReadFileBytes(file), "old");
}

// A full disk, made by a file size limit in a child process: the export fails with the
// system's reason, the old file keeps its content and no temporary file is left behind.
TEST(Export, FullDiskKeepsTheOldFileWhole) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("maze.bmp"));
    const QByteArray old(1000, 'o');
    WriteFileBytes(path, old);

    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // The limit binds a whole process and an unprivileged one cannot raise it again once the hard
    // limit is lowered, so it is set in a child and the test's own process can go on writing
    // files.
    if (child == 0) {
        close(pipeEnds[0]);
        // By default, writing past the limit kills the process with SIGXFSZ. With the signal
        // ignored the write fails with EFBIG instead, whose text is the "File too large" looked
        // for below.
        std::signal(SIGXFSZ, SIG_IGN);
        // Well under the 1470054 bytes of the bitmap, so the write breaks off partway, after some
        // of the data may already be on disk.
        const rlimit limit{200000, 200000};
        setrlimit(RLIMIT_FSIZE, &limit);
        const RunResult r =
            run({"--size", "9", "--seed", "1", "--solution", "--export", path.toStdString()});
        // The error text goes back through the pipe, which the file size limit does not cover.
        [[maybe_unused]] const auto written = write(pipeEnds[1], r.err.data(), r.err.size());
        // Leaves without running destructors or exit handlers. Otherwise the child's copy of the
        // QTemporaryDir would delete the directory that the parent is about to inspect, and the
        // child could go on as a second test run.
        _exit(r.status);
    }
    // The parent has to close its copy of the write end, or the read loop would never see the end
    // of the data and would wait for ever.
    close(pipeEnds[1]);
    std::string err;
    char buffer[512];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        err.append(buffer, static_cast<std::size_t>(n));
    close(pipeEnds[0]);
    int status = 0;
    // Waiting comes after the pipe is drained, so a child blocked on a full pipe cannot hold up
    // both sides. WIFEXITED then rules out an end by signal, for which WEXITSTATUS would mean
    // nothing.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), ExitFailure);
    EXPECT_NE(err.find(path.toStdString()), std::string::npos) << err;
    EXPECT_NE(err.find("File too large"), std::string::npos) << err;
    EXPECT_EQ(ReadFileBytes(path), old);
    // Hidden entries are listed as well, since a leftover temporary file might have a name that
    // starts with a dot.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              QStringList{QStringLiteral("maze.bmp")});
}

TEST(Export, ReplacesAnExistingFileWithTheWholeNewOne) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("maze.bmp"));
    // Longer than the 1470054 bytes of the new bitmap, so writing over the old file in place
    // without cutting it short would leave a tail of "o" and fail the comparison.
    WriteFileBytes(path, QByteArray(3000000, 'o'));
    ASSERT_EQ(run({"--size", "4", "--seed", "9", "--export", path.toStdString()}).status, ExitOk);
    const auto maze = SolvedMaze(RingsOfSize(4), 9);
    EXPECT_EQ(ReadFileBytes(path), PictureFileBytes(MazePicture(*maze, false), {}));
}

TEST(Worksheet, HasKMazePagesThenKAnswerPagesEachAsASingleExport) {
    QTemporaryDir dir;
    const QString sheet = dir.filePath(QStringLiteral("sheet.pdf"));
    const int count = 4;
    const std::uint32_t seed = 4294967294u; // the seeds run on through 0
    ASSERT_EQ(run({"--size", "3", "--seed", std::to_string(seed), "--count", std::to_string(count),
                   "--answers", "--page", "a4", "--export", sheet.toStdString()})
                  .status,
              ExitOk);
    // One page for each maze and one for each answer, as a page holds one maze when --per-page is
    // not given.
    EXPECT_EQ(pdfPageCount(ReadFileBytes(sheet)), 2 * count);

    const QString noAnswers = dir.filePath(QStringLiteral("plain.pdf"));
    ASSERT_EQ(run({"--size", "3", "--count", "3", "--export", noAnswers.toStdString()}).status,
              ExitOk);
    EXPECT_EQ(pdfPageCount(ReadFileBytes(noAnswers)), 3);

    const std::vector<QImage> pages = renderPdf(sheet, 30);
    if (pages.empty())
        GTEST_SKIP() << "pdftoppm is needed to look at the pages";
    ASSERT_EQ(pages.size(), 2u * count);
    // Everything above the caption, which sits 9.25 inches below the printable area's top.
    const auto maze = [](const QImage& page) { return page.copy(0, 55, page.width(), 213); };
    for (int i = 0; i < count; ++i) {
        // The sum is taken in 32 bits and wraps as the worksheet's seeds do: 4294967294,
        // 4294967295, 0, 1.
        const std::string mazeSeed = std::to_string(seed + static_cast<std::uint32_t>(i));
        SCOPED_TRACE("seed " + mazeSeed);
        const QString single = dir.filePath(QStringLiteral("single.pdf"));
        const QString solved = dir.filePath(QStringLiteral("solved.pdf"));
        ASSERT_EQ(run({"--size", "3", "--seed", mazeSeed, "--page", "a4", "--export",
                       single.toStdString()})
                      .status,
                  ExitOk);
        ASSERT_EQ(run({"--size", "3", "--seed", mazeSeed, "--page", "a4", "--solution", "--export",
                       solved.toStdString()})
                      .status,
                  ExitOk);
        EXPECT_EQ(maze(pages[i]), maze(renderPdf(single, 30).front()));
        // Answers follow after all the mazes, so maze i has its answer at page count + i: with
        // four mazes, the answer to page 0 is page 4.
        EXPECT_EQ(maze(pages[count + i]), maze(renderPdf(solved, 30).front()));
        EXPECT_NE(pages[i], pages[count + i]) << "the caption and the path differ";
        // Compares each pair of mazes once, so a worksheet that repeated a seed would fail even if
        // its page count were right.
        for (int j = 0; j < i; ++j)
            EXPECT_NE(maze(pages[i]), maze(pages[j])) << "pages " << j << " and " << i;
    }
}

TEST(Worksheet, CaptionsNameSizeAndSeedUnderEveryMaze) {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext is needed to read the captions";
    QTemporaryDir dir;
    const QString sheet = dir.filePath(QStringLiteral("sheet.pdf"));
    ASSERT_EQ(run({"--size", "9", "--seed", "17", "--count", "2", "--answers", "--export",
                   sheet.toStdString()})
                  .status,
              ExitOk);
    const ChildResult text = RunChild(pdftotext, {sheet, QStringLiteral("-")});
    ASSERT_TRUE(text.Succeeded()) << text.err.toStdString();
    // pdftotext ends each page with a form feed, so splitting at it too keeps page breaks from
    // sticking to the next page's first line.
    const QStringList lines = QString::fromUtf8(text.out).split(
        QRegularExpression(QStringLiteral("[\\n\\f]+")), Qt::SkipEmptyParts);
    // pdftotext reads the two spaces between the name and the date as one.
    const QString nameLine = QStringLiteral("Name: ________ Date: ________");
    // Both mazes come first and then both answers. The name line stands on the maze pages alone,
    // as there is nothing to fill in on an answer page.
    EXPECT_EQ(lines,
              (QStringList{nameLine, "Gyrelith maze 9-17", nameLine, "Gyrelith maze 9-18",
                           "Gyrelith maze 9-17 (solution)", "Gyrelith maze 9-18 (solution)"}));
}

TEST(Worksheet, DirectoryGetsOneFileEachNamedBySizeAndSeed) {
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString();
    ASSERT_EQ(
        run({"--size", "2", "--seed", "70", "--count", "2", "--answers", "--export", path}).status,
        ExitOk);
    // The list is sorted by name, and "-" comes before "." in character order, so each solution
    // precedes its maze.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
              (QStringList{"gyrelith-2-70-solution.bmp", "gyrelith-2-70.bmp",
                           "gyrelith-2-71-solution.bmp", "gyrelith-2-71.bmp"}));
    const auto maze = SolvedMaze(RingsOfSize(2), 71);
    // Default output settings give the bitmap that the command writes when no format is named, so
    // the files can be compared byte by byte.
    EXPECT_EQ(ReadFileBytes(dir.filePath(QStringLiteral("gyrelith-2-71.bmp"))),
              PictureFileBytes(MazePicture(*maze, false), {}));
    EXPECT_EQ(ReadFileBytes(dir.filePath(QStringLiteral("gyrelith-2-71-solution.bmp"))),
              PictureFileBytes(MazePicture(*maze, true), {}));

    QTemporaryDir svgDir;
    ASSERT_EQ(run({"--size", "1", "--seed", "5", "--count", "3", "--format", "svg", "--export",
                   svgDir.path().toStdString()})
                  .status,
              ExitOk);
    EXPECT_EQ(QDir(svgDir.path()).entryList(QDir::Files),
              (QStringList{"gyrelith-1-5.svg", "gyrelith-1-6.svg", "gyrelith-1-7.svg"}));
}

namespace {

// The words of each page of a PDF with their boxes in points, through pdftotext -bbox; empty
// when pdftotext is missing.
struct Word {
    // As it stands in pdftotext's HTML, with character entities left undecoded.
    QString text;
    // Measured from the page's top-left corner with y growing downwards, so a word lower on the
    // page has a larger top().
    QRectF box;
};
std::vector<std::vector<Word>> pdfWords(const QString& pdf) {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        return {};
    const ChildResult bbox =
        RunChild(pdftotext, {QStringLiteral("-bbox"), pdf, QStringLiteral("-")}, 60000);
    if (!bbox.Succeeded())
        return {};
    const QString html = QString::fromUtf8(bbox.out);
    std::vector<std::vector<Word>> pages;
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                       "yMax=\"([\\d.]+)\">([^<]*)</word>"));
    // What precedes the first page tag is the HTML head, which mid(1) drops.
    for (const QString& page : html.split(QStringLiteral("<page "), Qt::SkipEmptyParts).mid(1)) {
        // Added before looking for words, so that a page without any still has its entry and the
        // index stays the page number counted from 0.
        pages.emplace_back();
        for (auto it = word.globalMatch(page); it.hasNext();) {
            const auto m = it.next();
            pages.back().push_back(
                {m.captured(5),
                 QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                        QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
        }
    }
    return pages;
}

// The words of a page joined by spaces, in the order pdftotext found them.
QString pageText(const std::vector<Word>& words) {
    QStringList texts;
    for (const Word& w : words)
        texts << w.text;
    return texts.join(QLatin1Char(' '));
}

// Like countColour, but with a condition in place of one colour. The pixels arrive without alpha,
// so black is plain 0.
int countWhere(const QImage& image, const std::function<bool(QRgb)>& test) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            n += test(image.pixel(x, y) & 0xFFFFFF);
    }
    return n;
}

} // namespace

// With black ink every pixel is a grey; the walls are black, and the path's dark and light
// stripes are greys that the walls alone never fill a line with. Thicker lines ink more.
TEST(Export, BlackInkIsGreyEverywhereAndThePathStaysApartFromTheWalls) {
    QTemporaryDir dir;
    const auto picture = [&dir](const std::vector<std::string>& options) {
        // Each call writes over the same file. That is fine because the image is loaded and
        // converted before the lambda returns.
        const QString png = dir.filePath(QStringLiteral("m.png"));
        std::vector<std::string> args = {"--size", "4",        "--seed",
                                         "31",     "--export", png.toStdString()};
        args.insert(args.end(), options.begin(), options.end());
        EXPECT_EQ(run(args).status, ExitOk);
        return QImage(png).convertToFormat(QImage::Format_RGB32);
    };
    const MazeStyle black{Ink::Black, LineWeight::Normal};
    // These are compared with pixels as plain numbers. A grey has three equal bytes, so it does
    // not matter whether red or blue comes first in the style's colour value.
    const QRgb dark = black.PathAColor() & 0xFFFFFF;
    const QRgb light = black.PathBColor() & 0xFFFFFF;
    const auto isGrey = [](QRgb p) { return qRed(p) == qGreen(p) && qGreen(p) == qBlue(p); };

    const QImage walls = picture({"--ink", "black"});
    const QImage solved = picture({"--ink", "black", "--solution"});
    for (const QImage* image : {&walls, &solved})
        EXPECT_EQ(countWhere(*image, isGrey), 700 * 700);
    EXPECT_GT(countWhere(walls, [](QRgb p) { return p == 0; }), 1000) << "black walls";
    const auto exactly = [](QRgb colour) { return [colour](QRgb p) { return p == colour; }; };
    EXPECT_GT(countWhere(solved, exactly(dark)), 200);
    EXPECT_GT(countWhere(solved, exactly(light)), 200);
    // Blended wall edges may happen to have exactly one of the path's greys, so a few such pixels
    // are allowed without the solution, but fewer than a tenth of those with it.
    EXPECT_LT(countWhere(walls, exactly(dark)) * 10, countWhere(solved, exactly(dark)));
    EXPECT_LT(countWhere(walls, exactly(light)) * 10, countWhere(solved, exactly(light)));

    // The middle of the closing step, between the exit jambs: 13 rings of 26 units, the gap
    // over units 0 and 1, the step from radius 312 to 325 at 2.8125 degrees.
    const double a = 2.8125 * std::numbers::pi / 180;
    // The sample is pixel (365, 32). Either stripe colour will do, since the test does not fix
    // which one the closing step gets.
    const QRgb exit = at(solved, 350 + 318 * std::sin(a), 350 - 318 * std::cos(a));
    EXPECT_TRUE(exit == dark || exit == light) << std::hex << exit;

    const auto inked = [](const QImage& image) {
        // Looking at red alone is enough because the pictures counted here are all in black ink,
        // where the three channels are equal.
        return countWhere(image, [](QRgb p) { return qRed(p) < 128; });
    };
    const int thin = inked(picture({"--ink", "black", "--line", "thin"}));
    const int normal = inked(walls);
    const int thick = inked(picture({"--ink", "black", "--line", "thick"}));
    // Whole-number forms of the ratios: thin lines ink less than two thirds of what normal ones
    // do, and normal ones less than three quarters of thick.
    EXPECT_LT(thin * 3, normal * 2);
    EXPECT_LT(normal * 4, thick * 3);
    // Naming the defaults must give the same picture as leaving them out.
    EXPECT_EQ(picture({"--line", "normal", "--ink", "colour", "--solution"}),
              picture({"--solution"}));
}

// Every cell lies inside the printable area, under the heading and the name line, and apart
// from the others; maze squares are as large as the page allows, at most 7 inches.
TEST(SheetLayout, CellsStayInsideTheAreaUnderTheHeaderAndApart) {
    const QSizeF a4 = QSizeF(595.28 - 36, 841.89 - 36);
    const QSizeF letter = QSizeF(612 - 36, 792 - 36);
    const QSizeF a5 = QSizeF(419.53 - 36, 595.28 - 36);
    for (const QSizeF area : {a4, letter, a5}) {
        for (const int perPage : {1, 2, 4, 6}) {
            for (const bool heading : {false, true}) {
                for (const bool nameLine : {false, true}) {
                    SCOPED_TRACE(QStringLiteral("%1 x %2, %3 a page, heading %4, name line %5")
                                     .arg(area.width())
                                     .arg(area.height())
                                     .arg(perPage)
                                     .arg(heading)
                                     .arg(nameLine)
                                     .toStdString());
                    const SheetLayout layout = LayOutSheet(area, perPage, heading, nameLine);
                    EXPECT_EQ(layout.heading.isEmpty(), !heading);
                    EXPECT_EQ(layout.nameLine.isEmpty(), !nameLine);
                    // An absent heading or name line is an empty rectangle, so the larger bottom
                    // is that of the lowest one present.
                    const double top = std::max(layout.heading.bottom(), layout.nameLine.bottom());
                    ASSERT_EQ(layout.cells.size(), static_cast<std::size_t>(perPage));
                    for (std::size_t i = 0; i < layout.cells.size(); ++i) {
                        const auto& cell = layout.cells[i];
                        EXPECT_NEAR(cell.maze.width(), cell.maze.height(), 1e-9);
                        EXPECT_LE(cell.maze.width(), 7 * 72 + 1e-9);
                        // A5 is left out of the lower bounds because its small sheet cannot
                        // promise these sizes. The other papers must give more than 3 inches for
                        // one or two mazes a page and more than 2 for four or six.
                        if (area != a5) {
                            EXPECT_GT(cell.maze.width(), (perPage <= 2 ? 3.0 : 2.0) * 72);
                        }
                        EXPECT_GT(cell.maze.top(), top);
                        EXPECT_GE(cell.maze.left(), 0);
                        EXPECT_LE(cell.maze.right(), area.width());
                        EXPECT_NEAR(cell.captionCentre.x(), cell.maze.center().x(), 1e-9);
                        EXPECT_GT(cell.captionCentre.y(), cell.maze.bottom() + 10);
                        // Six points below the caption's centre are kept for the lower half of its
                        // text; the overlap check below uses the same allowance.
                        EXPECT_LE(cell.captionCentre.y() + 6, area.height());
                        for (std::size_t j = 0; j < i; ++j) {
                            const auto& other = layout.cells[j];
                            // Stretches the maze's square down to take in its caption. With a
                            // bottom at 630 and a caption centre at 650, 26 points are added and
                            // the box ends at 656. Boxes that merely touch do not intersect.
                            const QRectF withCaption = cell.maze.adjusted(
                                0, 0, 0, cell.captionCentre.y() + 6 - cell.maze.bottom());
                            EXPECT_FALSE(withCaption.intersects(other.maze.adjusted(
                                0, 0, 0, other.captionCentre.y() + 6 - other.maze.bottom())))
                                << i << " and " << j;
                        }
                    }
                }
            }
        }
    }
    // One maze a page stands where the printed page has it, when the paper leaves room.
    const SheetLayout one = LayOutSheet(letter, 1, true, true);
    // The printed page's centre, 4.00 and 5.25 inches in, is (288, 378) in points. Half of 7
    // inches is 252, which puts the corner at (36, 126) and makes the side 504.
    EXPECT_EQ(one.cells.front().maze, QRectF(36, 126, 504, 504));
}

TEST(Worksheet, PagesHoldTheMazesPerPageAndTheAnswersLikewise) {
    QTemporaryDir dir;
    const QString sheet = dir.filePath(QStringLiteral("sheet.pdf"));
    // The page count is mazes divided by mazes per page, rounded up, and doubled with answers.
    // Answers start on a fresh page: 7 mazes at 2 a page need 4 + 4 = 8 pages, where running
    // straight on would fill only 7.
    const struct {
        int count;
        const char* perPage;
        bool answers;
        int pages;
    } cases[] = {
        {7, "1", true, 14}, {7, "2", true, 8},  {7, "4", true, 4}, {7, "6", true, 4},
        {6, "6", false, 1}, {8, "4", false, 2}, {1, "6", true, 2}, {5, "2", false, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " mazes, " + c.perPage + " a page");
        std::vector<std::string> args = {"--size",     "1",
                                         "--seed",     "3",
                                         "--count",    std::to_string(c.count),
                                         "--per-page", c.perPage,
                                         "--export",   sheet.toStdString()};
        if (c.answers)
            args.push_back("--answers");
        const RunResult r = run(args);
        ASSERT_EQ(r.status, ExitOk) << r.err;
        EXPECT_EQ(pdfPageCount(ReadFileBytes(sheet)), c.pages);
    }
}

// Through pdftotext: the title heads every page, the name line only the maze pages; each maze
// is captioned at a readable size, and its answer stands on the answer page where it stood.
TEST(Worksheet, TitleNameLineAndCaptionsStandAsLaidOut) {
    QTemporaryDir dir;
    const QString sheet = dir.filePath(QStringLiteral("sheet.pdf"));
    ASSERT_EQ(run({"--size", "2", "--seed", "40", "--count", "5", "--answers", "--per-page", "4",
                   "--title", "Friday maze club", "--ink", "black", "--page", "a4", "--export",
                   sheet.toStdString()})
                  .status,
              ExitOk);
    const auto pages = pdfWords(sheet);
    if (pages.empty())
        GTEST_SKIP() << "pdftotext is needed to read the pages";
    ASSERT_EQ(pages.size(), 4u);
    const QString nameLine = QStringLiteral("Name: ________ Date: ________");
    const QString title = QStringLiteral("Friday maze club");
    // Five mazes at four a page make two maze pages, holding four and one, and two answer pages
    // split in the same way. That is why page % 2 picks the captions for both halves.
    const std::vector<QStringList> captions = {
        {"Gyrelith maze 2-40", "Gyrelith maze 2-41", "Gyrelith maze 2-42", "Gyrelith maze 2-43"},
        {"Gyrelith maze 2-44"},
    };
    for (int page = 0; page < 4; ++page) {
        SCOPED_TRACE(page);
        const bool answers = page >= 2;
        const QString text = pageText(pages[page]);
        EXPECT_TRUE(text.startsWith(title)) << text.toStdString();
        EXPECT_EQ(text.contains(nameLine), !answers) << text.toStdString();
        QString expected = answers ? title : title + QLatin1Char(' ') + nameLine;
        for (const QString& caption : captions[page % 2])
            expected += QLatin1Char(' ') + caption + (answers ? QStringLiteral(" (solution)") : "");
        // Comparing the whole text also catches stray words and captions out of order, which the
        // two checks above would let through.
        EXPECT_EQ(text, expected);
    }
    // A caption's words: "Gyrelith" opens each; compare where they stand and how tall they are.
    const auto captionBoxes = [&pages](int page) {
        // One box for each caption, in pdftotext's reading order: across the upper row and then
        // the lower one. The title does not contain the word, so it adds no box.
        std::vector<QRectF> boxes;
        for (const Word& w : pages[page]) {
            if (w.text == QLatin1String("Gyrelith"))
                boxes.push_back(w.box);
        }
        return boxes;
    };
    for (int page = 0; page < 2; ++page) {
        const auto mazes = captionBoxes(page);
        const auto solutions = captionBoxes(page + 2);
        ASSERT_EQ(mazes.size(), captions[page].size());
        ASSERT_EQ(solutions.size(), mazes.size());
        for (std::size_t i = 0; i < mazes.size(); ++i) {
            EXPECT_NEAR(mazes[i].top(), solutions[i].top(), 0.5);
            EXPECT_GE(mazes[i].height(), 10.0) << "a readable caption";
            // The solution's longer caption is centred on the same point.
            EXPECT_LT(solutions[i].left(), mazes[i].left());
        }
    }
    const auto first = captionBoxes(0);
    EXPECT_NEAR(first[0].top(), first[1].top(), 0.5) << "two columns";
    EXPECT_LT(first[0].right(), first[1].left());
    // The third caption starts the second row. The 144 points, 2 inches, leave room for that row's
    // mazes between the two captions.
    EXPECT_GT(first[2].top(), first[0].bottom() + 144) << "two rows";

    const QString plain = dir.filePath(QStringLiteral("plain.pdf"));
    ASSERT_EQ(run({"--size", "2", "--seed", "40", "--count", "2", "--answers", "--no-name-line",
                   "--export", plain.toStdString()})
                  .status,
              ExitOk);
    // Covers the maze pages as well as the answer pages, which have no name line in either case.
    for (const auto& words : pdfWords(plain))
        EXPECT_FALSE(pageText(words).contains(QStringLiteral("Name:")));
}

// Every output but those the front end writes itself has its writer, and only those lack one.
TEST(OutputRows, EveryRowTheFrontEndDoesNotWriteHasAWriter) {
    for (const OutputRow& row : OutputRows()) {
        SCOPED_TRACE(row.name);
        const OutputWriter* writer = OutputWriterOf(row.kind);
        // Checks both directions at once: a row lacking a writer must be marked as the front
        // end's, and a row so marked must not have one.
        EXPECT_EQ(writer == nullptr, row.byFrontEnd);
        if (writer) {
            EXPECT_NE(writer->write, nullptr);
        }
    }
}
