#include "export.h"

#include "maze.h"
#include "mazedisplay.h"
#include "mazedrawing.h"
#include "mazesize.h"
#include "mazestyle.h"
#include "palette.h"
#include "qtdc.h"
#include "rasterdc.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The size-9 maze of seed 1 with its whole path on show, as --solution exports it.
struct SolvedMaze {
    SolvedMaze() : maze(std::make_unique<CMaze>()) {
        MakeMaze(*maze, MazeId{RingsOfSize(9), 1});
        maze->Solve();
        display.ShowWholePath(maze->m_nPathLen);
    }
    std::unique_ptr<CMaze> maze;
    MazeDisplay display;
};

class CountingDC : public CDC {
public:
    long lines = 0;

protected:
    void DrawLine(CPoint, CPoint, const CPen&) override { ++lines; }
};

} // namespace

// The geometry alone: every point of the walls and the path, onto a surface that only counts.
static void BM_DrawMazeGeometry(benchmark::State& state) {
    const SolvedMaze m;
    CountingDC dc;
    for (auto _ : state)
        DrawMaze(&dc, *m.maze, m.display, 350, 350);
    state.counters["lines"] = static_cast<double>(dc.lines) / state.iterations();
}
BENCHMARK(BM_DrawMazeGeometry)->Unit(benchmark::kMicrosecond);

// DrawMaze into the white 700 x 700 memory bitmap of the export, antialiased.
static void BM_DrawMazeIntoBitmap(benchmark::State& state) {
    const SolvedMaze m;
    for (auto _ : state) {
        RasterDC dc(700, 700);
        dc.FillSolidRect(0, 0, 700, 700, RGB(255, 255, 255));
        DrawMaze(&dc, *m.maze, m.display, 350, 350);
        benchmark::DoNotOptimize(dc.Pixels());
    }
}
BENCHMARK(BM_DrawMazeIntoBitmap)->Unit(benchmark::kMillisecond);

// The same through QPainter onto a QImage (antialiased, round caps), for comparison.
static void BM_DrawMazeWithQPainter(benchmark::State& state) {
    const SolvedMaze m;
    QImage image(700, 700, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        QtDC dc(&painter);
        dc.FillSolidRect(0, 0, 700, 700, RGB(255, 255, 255));
        DrawMaze(&dc, *m.maze, m.display, 350, 350);
    }
}
BENCHMARK(BM_DrawMazeWithQPainter)->Unit(benchmark::kMillisecond);

// The whole BMP file in memory: drawing and the 1,470,054 bytes.
static void BM_BitmapFileBytes(benchmark::State& state) {
    const SolvedMaze m;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            PictureFileBytes(MazePicture(*m.maze, m.display.Shown(m.maze->m_nPathLen)), {}));
}
BENCHMARK(BM_BitmapFileBytes)->Unit(benchmark::kMillisecond);

// One printed page of a worksheet (maze and answer), no caption.
static void BM_PdfPage(benchmark::State& state) {
    const SolvedMaze m;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    PictureOutput output;
    output.paper = QPageSize(QPageSize::A4);
    PrintedPages pages(&buffer, QStringLiteral("bench"), output);
    const MazePicture picture(*m.maze, m.display.Shown(m.maze->m_nPathLen));
    for (auto _ : state)
        pages.AddPage(picture);
    pages.Finish();
    state.counters["bytes_per_page"] = static_cast<double>(bytes.size()) / state.iterations();
}
BENCHMARK(BM_PdfPage)->Unit(benchmark::kMillisecond);

// The SVG (0) or PDF page (1) of a large maze coloured by distance: the cells of each colour
// as one outline, then the walls over them.
static void BM_ColouredPictureFile(benchmark::State& state) {
    // The picture files take the application's fonts.
    static char name[] = "export_bench";
    static char* argv[] = {name, nullptr};
    static int argc = 1;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication fonts(argc, argv);
    auto maze = std::make_unique<CMaze>();
    MakeMaze(*maze, MazeId{static_cast<int>(state.range(0)), 1});
    PictureOutput output;
    output.format = state.range(1) == 0 ? PictureFormat::Svg : PictureFormat::Pdf;
    output.paper = QPageSize(QPageSize::A4);
    output.style = MazeStyle(Ink::Colour, LineWeight::Normal, Palette::Viridis);
    qsizetype bytes = 0;
    for (auto _ : state)
        bytes = PictureFileBytes(MazePicture(*maze, false), output).size();
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ColouredPictureFile)
    ->ArgsProduct({{60, 300}, {0, 1}})
    ->ArgNames({"rings", "pdf"})
    ->Unit(benchmark::kMillisecond);
