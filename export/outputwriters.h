#pragma once

#include "animation.h"
#include "book.h"
#include "lasersvg.h"
#include "mazemodel.h"
#include "modelfile.h"
#include "outputkinds.h"
#include "picture.h"
#include "poster.h"
#include "savefile.h"
#include "worksheet.h"

#include <QPageSize>
#include <QString>
#include <QStringList>

#include <optional>

class CMaze;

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

// How an output of one kind is checked and written.
struct OutputWriter {
    OutputKind kind;
    // Says why the job cannot be written, or nothing; may complete the job (the poster's
    // plan). Runs before anything of the command is written. Null when nothing can refuse.
    QString (*check)(OutputJob& job);
    ExportResult (*write)(const OutputJob& job);
};

// The writer of the row of that kind; null for the rows that the front end writes itself.
const OutputWriter* OutputWriterOf(OutputKind kind);

// Says why job's maze is too fine to print at job.model's size, or nothing when it prints.
QString CheckModelFineness(OutputJob& job);
