#pragma once

#include "animation.h"
#include "book.h"
#include "lasersvg.h"
#include "machineformat.h"
#include "machineprofile.h"
#include "mazemodel.h"
#include "modelfile.h"
#include "picture.h"
#include "pictureformat.h"
#include "poster.h"
#include "savefile.h"
#include "worksheet.h"

#include <QPageSize>
#include <QString>
#include <QStringList>

#include <optional>
#include <span>

class CMaze;

// Every kind of output the program writes, one row of OutputRows() each.
enum class OutputKind {
    Bmp,
    Png,
    Svg,
    Pdf,
    Worksheet, // several mazes in one PDF file
    Book,      // several mazes as a book to print on demand
    Directory, // one picture file a maze in a directory
    Poster,
    Plotter,
    Laser,
    GCode,      // the plotter drawing's strokes
    LaserGCode, // the laser file's layers
    Dxf,        // the laser file's layers
    PlotterDxf, // the plotter drawing's strokes
    Stl,
    ThreeMf,
    WebPage,
    Gif,  // an animation of the carving or the solving
    WebP, // the same as an animated WebP file
    Json,
    JsonLines,
};

// What an output takes besides its maze, one bit each of OutputRow::takes.
enum OutputTakes : unsigned {
    TakesPens = 1u << 0,       // ink and line weight
    TakesColours = 1u << 1,    // cells coloured by distance
    TakesPage = 1u << 2,       // a paper
    TakesPixels = 1u << 3,     // the side of a raster picture
    TakesSeveral = 1u << 4,    // several mazes
    TakesPoster = 1u << 5,     // a poster's size and the overlap of its sheets
    TakesModelSize = 1u << 6,  // a printed model's base and wall height
    TakesMargin = 1u << 7,     // the margin and the narrowest strip of a laser-cut piece
    TakesSolution = 1u << 8,   // the one maze drawn with its solution
    TakesLayout = 1u << 9,     // pages laid out: mazes a page, heading, name line
    TakesFormat = 1u << 10,    // a picture format for its files
    TakesJson = 1u << 11,      // the maze as JSON written beside it
    TakesAnswers = 1u << 12,   // the solutions of several mazes after them
    TakesDiameter = 1u << 13,  // the diameter of a piece: a printed model, a laser-cut one
    TakesParts = 1u << 14,     // made in parts to print in several colours, the solution one
    TakesWall = 1u << 15,      // the walls' width in millimetres
    TakesMachine = 1u << 16,   // the machine that G-code drives
    TakesAnimation = 1u << 17, // what an animation shows: the carving, the solving or both
};

// Everything an output is made from, filled in by the front end and completed by the row's
// check: the maze and what it shows, and how it is written.
struct OutputJob {
    FilePath path;
    const CMaze* maze = nullptr; // one maze, solved when solution is set
    MazeId id;
    bool solution = false;
    PictureOutput output;  // the format, the paper (a poster's sheets), pixels and pens
    WorksheetPlan several; // the mazes of kinds that take several
    QPageSize posterSize;  // of a poster, and the overlap of its sheets
    double overlap = PosterPlan::DEFAULT_OVERLAP;
    std::optional<PosterPlan> poster; // the tiling, made by the poster's check
    LaserOptions laser;
    std::optional<LaserPlan> laserPlan; // made by the laser's check
    // The machine of G-code; without one, the row's own (MachineOf).
    std::optional<MachineProfile> machine;
    ModelSize model;
    bool diameterAsked = false; // without, a model is made as small as prints
    bool parts = false;         // a model in parts: floor, walls and with solution its route
    Animation animation = Animation::Carve;
    QString author;     // a book's author, under its title
    bool bleed = false; // a book's pages with bleed
    ExportProgress progress;
    QStringList notes; // the checks' notes for the user, told before anything is written
};

// One kind of output: how it is called and named, what it takes, how it is checked and
// written. A row whose write is null is written by the front end itself (JSON, which may go
// to standard output as it is made).
struct OutputRow {
    OutputKind kind;
    const char* name;      // for messages: "PNG picture", "plotter drawing"
    const char* noun;      // the kind in the plural: "PNG pictures", "3D models"
    const char* option;    // the command line's option that asks for it, or null
    const char* filter;    // the window's File > Export entry, or null when it has none
    const char* extension; // of its files, without the dot; null for a directory
    std::optional<PictureFormat> picture;
    std::optional<ModelFormat> model;
    unsigned takes; // OutputTakes
    // Says why the job cannot be written, or nothing; may complete the job (the poster's
    // plan). Runs before anything of the command is written. Null when nothing can refuse.
    QString (*check)(OutputJob& job);
    ExportResult (*write)(const OutputJob& job);
    // The format of files for machines; the first row of a format is what a file's name alone
    // asks for, the others are asked for by their option.
    std::optional<MachineFormat> machine = std::nullopt;

    bool Takes(OutputTakes what) const { return (takes & what) != 0; }
    // Whether a file's extension alone picks this row: one maze written by the row itself,
    // neither a picture nor a model (those go by their formats), asked for by no option.
    bool ByExtension() const {
        return !picture && !model && !option && write && extension && !Takes(TakesSeveral);
    }
};

// The rows in the order every list of outputs gives them.
std::span<const OutputRow> OutputRows();
const OutputRow& OutputRowOf(OutputKind kind);

// The machine of the row's G-code when none is given: the laser for laser files, the pen
// plotter with a servo otherwise.
Machine MachineOf(const OutputRow& row);

// Says why job's maze is too fine to print at job.model's size, or nothing when it prints.
QString CheckModelFineness(OutputJob& job);
