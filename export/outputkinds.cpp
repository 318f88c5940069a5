/*
 * Holds the table that tells, for each kind of output, its names, its formats and what it takes,
 * and answers lookups in it. The masks at the top join OutputTakes bits for families of kinds, and
 * some rows add single bits to them. Callers walk the table through OutputRows() or fetch one row
 * with OutputRowOf(), and MachineOf() reads a row's bits to choose a default machine. The table is
 * constant with static storage, so the references and spans handed out stay valid throughout the
 * run.
 */
#include "outputkinds.h"

#include <array>

namespace {

constexpr unsigned kPicture = TakesPens | TakesColours | TakesSolution | TakesJson;
// Lacks TakesSolution, since a model's solution is one of its parts and comes under TakesParts.
constexpr unsigned kModel =
    TakesPens | TakesModelSize | TakesDiameter | TakesJson | TakesParts | TakesWall;
// Lacks TakesPens: the G-code and DXF rows do without ink and line weight, while the plotter's SVG
// row spells out the same bits with TakesPens added.
constexpr unsigned kPlotter = TakesPage | TakesSolution | TakesJson;
// The only mask with TakesMargin, the bit by which MachineOf() tells a laser row.
constexpr unsigned kLaser =
    TakesPens | TakesPage | TakesMargin | TakesDiameter | TakesSolution | TakesJson | TakesWall;

constexpr unsigned kAnimation = TakesPens | TakesColours | TakesPixels | TakesJson | TakesAnimation;

// Order matters where rows share a machine format: GCode stands before LaserGCode and Dxf before
// PlotterDxf, so a bare .gcode name means the pen plotter and a bare .dxf name the laser. Fields
// are set by position, so rows with a machine format must spell out byFrontEnd first. The array's
// size must equal the number of rows, as a larger one would end in zeroed rows of kind Bmp with
// null names.
constexpr std::array<OutputRow, 21> kRows = {{
    {OutputKind::Bmp, "BMP picture", "BMP pictures", nullptr, nullptr, "bmp", PictureFormat::Bmp,
     std::nullopt, kPicture | TakesPixels},
    {OutputKind::Png, "PNG picture", "PNG pictures", nullptr,
     QT_TRANSLATE_NOOP("FileCommands", "PNG picture (*.png)"), "png", PictureFormat::Png,
     std::nullopt, kPicture | TakesPixels},
    {OutputKind::Svg, "SVG picture", "SVG pictures", nullptr,
     QT_TRANSLATE_NOOP("FileCommands", "SVG drawing (*.svg)"), "svg", PictureFormat::Svg,
     std::nullopt, kPicture},
    {OutputKind::Pdf, "PDF page", "PDF pages", nullptr,
     QT_TRANSLATE_NOOP("FileCommands", "PDF document (*.pdf)"), "pdf", PictureFormat::Pdf,
     std::nullopt, kPicture | TakesPage},
    {OutputKind::Worksheet, "PDF worksheet", "PDF worksheets", nullptr, nullptr, "pdf",
     PictureFormat::Pdf, std::nullopt,
     TakesPens | TakesColours | TakesPage | TakesSeveral | TakesAnswers | TakesLayout},
    {OutputKind::Book, "PDF book", "PDF books", "--book", nullptr, "pdf", PictureFormat::Pdf,
     std::nullopt,
     TakesPens | TakesColours | TakesPage | TakesSeveral | TakesAnswers | TakesLayout},
    {OutputKind::Directory, "directory of pictures", "directories of pictures", nullptr, nullptr,
     nullptr, std::nullopt, std::nullopt,
     TakesPens | TakesColours | TakesSeveral | TakesAnswers | TakesFormat},
    {OutputKind::Poster, "PDF poster", "PDF posters", "--poster", nullptr, "pdf",
     PictureFormat::Pdf, std::nullopt, kPicture | TakesPage | TakesPoster},
    {OutputKind::Plotter, "plotter drawing", "plotter drawings", "--plotter", nullptr, "svg",
     PictureFormat::Svg, std::nullopt, TakesPens | TakesPage | TakesSolution | TakesJson},
    {OutputKind::Laser, "laser drawing", "laser drawings", "--laser", nullptr, "svg",
     PictureFormat::Svg, std::nullopt, kLaser},
    {OutputKind::GCode, "plotter G-code", "plotter G-code files", "--plotter",
     QT_TRANSLATE_NOOP("FileCommands", "G-code for pen plotters (*.gcode)"), "gcode", std::nullopt,
     std::nullopt, kPlotter | TakesMachine, false, MachineFormat::GCode},
    {OutputKind::LaserGCode, "laser G-code", "laser G-code files", "--laser", nullptr, "gcode",
     std::nullopt, std::nullopt, kLaser | TakesMachine, false, MachineFormat::GCode},
    {OutputKind::Dxf, "laser DXF drawing", "laser DXF drawings", "--laser",
     QT_TRANSLATE_NOOP("FileCommands", "DXF drawing for laser cutters (*.dxf)"), "dxf",
     std::nullopt, std::nullopt, kLaser, false, MachineFormat::Dxf},
    {OutputKind::PlotterDxf, "plotter DXF drawing", "plotter DXF drawings", "--plotter", nullptr,
     "dxf", std::nullopt, std::nullopt, kPlotter, false, MachineFormat::Dxf},
    {OutputKind::Stl, "STL model", "3D models", nullptr,
     QT_TRANSLATE_NOOP("FileCommands", "STL model to 3D-print (*.stl)"), "stl", std::nullopt,
     ModelFormat::Stl, kModel},
    {OutputKind::ThreeMf, "3MF model", "3D models", nullptr,
     QT_TRANSLATE_NOOP("FileCommands", "3MF model to 3D-print (*.3mf)"), "3mf", std::nullopt,
     ModelFormat::ThreeMf, kModel},
    {OutputKind::WebPage, "web page", "web pages", nullptr,
     QT_TRANSLATE_NOOP("FileCommands", "Web page to play in a browser (*.html)"), "html",
     std::nullopt, std::nullopt, TakesPens | TakesJson},
    {OutputKind::Gif, "GIF animation", "GIF animations", nullptr, nullptr, "gif", std::nullopt,
     std::nullopt, kAnimation},
    {OutputKind::WebP, "WebP animation", "WebP animations", nullptr, nullptr, "webp", std::nullopt,
     std::nullopt, kAnimation},
    {OutputKind::Json, "JSON", "JSON", "--json", nullptr, "json", std::nullopt, std::nullopt,
     TakesSolution, true},
    {OutputKind::JsonLines, "JSON Lines", "JSON Lines", "--json", nullptr, "jsonl", std::nullopt,
     std::nullopt, TakesSeveral, true},
}};

} // namespace

std::span<const OutputRow> OutputRows() {
    return kRows;
}

// Compares kinds instead of indexing, so rows need not follow the enum's order. A kind without a
// row would come back as the first one, the BMP picture.
const OutputRow& OutputRowOf(OutputKind kind) {
    for (const OutputRow& row : kRows) {
        if (row.kind == kind)
            return row;
    }
    return kRows.front();
}

// Dxf carries TakesMargin through kLaser and gives Laser; GCode gives PenServo, but so does a row
// for no machine at all, such as Png.
Machine MachineOf(const OutputRow& row) {
    return row.Takes(TakesMargin) ? Machine::Laser : Machine::PenServo;
}
