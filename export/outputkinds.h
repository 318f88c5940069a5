#pragma once

#include "machineformat.h"
#include "machineprofile.h"
#include "modelfile.h"
#include "pictureformat.h"

#include <optional>
#include <span>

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

// One kind of output: how it is called and named and what it takes. How it is checked and
// written is its OutputWriter (outputwriters.h), apart from the rows that the front end writes
// itself (JSON, which may go to standard output as it is made). The table links no library:
// the program's executable reads it to check a command line before it loads any.
struct OutputRow {
    OutputKind kind;
    const char* name;      // for messages: "PNG picture", "plotter drawing"
    const char* noun;      // the kind in the plural: "PNG pictures", "3D models"
    const char* option;    // the command line's option that asks for it, or null
    const char* filter;    // the window's File > Export entry, or null when it has none
    const char* extension; // of its files, without the dot; null for a directory
    std::optional<PictureFormat> picture;
    std::optional<ModelFormat> model;
    unsigned takes;          // OutputTakes
    bool byFrontEnd = false; // written by the front end itself, without an OutputWriter
    // The format of files for machines; the first row of a format is what a file's name alone
    // asks for, the others are asked for by their option.
    std::optional<MachineFormat> machine = std::nullopt;

    bool Takes(OutputTakes what) const { return (takes & what) != 0; }
    // Whether a file's extension alone picks this row: one maze written by the row itself,
    // neither a picture nor a model (those go by their formats), asked for by no option.
    bool ByExtension() const {
        return !picture && !model && !option && !byFrontEnd && extension && !Takes(TakesSeveral);
    }
};

// The rows in the order every list of outputs gives them.
std::span<const OutputRow> OutputRows();
const OutputRow& OutputRowOf(OutputKind kind);

// The machine of the row's G-code when none is given: the laser for laser files, the pen
// plotter with a servo otherwise.
Machine MachineOf(const OutputRow& row);
