#pragma once

#include "difficulty.h"
#include "export.h"
#include "mazename.h"
#include "mazesize.h"

#include <QPageSize>
#include <QString>

#include <cstdint>
#include <functional>

// The most mazes one worksheet or directory export makes: the largest WorksheetPlan::count.
constexpr int MAX_WORKSHEET_MAZES = 500;

// Several mazes made alike with consecutive seeds, first.seed, first.seed + 1, ... (wrapping
// at 2^32), or each chosen by its difficulty among seeds of its own, optionally followed by
// their solutions; and how they are drawn and laid out.
struct WorksheetPlan {
    // The first maze; every other one is made as it is, from the seeds after its own.
    MazeId first{.cellRings = RingsOfSize(1)};
    MazeSelection selection; // how hard each maze is, or the mazes ramped from easy to hard
    int count = 1;
    bool answers = false;
    // How every picture is written: the paper of the PDF pages, the format and pixels of the
    // files in a directory, and the pens of them all.
    PictureOutput output;
    int perPage = 1;      // mazes a PDF page: 1, 2, 4 or 6
    QString title;        // the heading of every PDF page; none when empty
    bool nameLine = true; // SheetLayout::NAME_LINE at the top of the maze pages

    // The maze of the plan with that seed.
    MazeId Id(std::uint32_t seed) const {
        MazeId id = first;
        id.seed = seed;
        return id;
    }
    // The maze of the plan at index 0 .. count - 1, as selection chooses it.
    MazeId Maze(int index) const { return selection.Maze(first, index, count); }
    // The seeds the plan's mazes may take, from first.seed on.
    int Seeds() const { return count * (selection.Searches() ? DIFFICULTY_CANDIDATES : 1); }
};

// The pages of the worksheet: its maze pages, and as many answer pages with answers.
int WorksheetPageCount(const WorksheetPlan& plan);

// Told after each page or file with how many are done of the total; returning false stops
// the work, which then leaves no file of its own behind.
using ExportProgress = std::function<bool(int done, int total)>;

// How a worksheet or directory export ended. On failure path names the file that could not
// be written and error says why; cancelled is set when the progress callback stopped it.
struct ExportResult {
    bool ok = false;
    bool cancelled = false;
    FilePath path;
    QString error;
};

// A PDF of maze pages with plan.perPage mazes each, captioned with their titles, then with
// answers as many answer pages laid out alike, the solved mazes captioned "... (solution)".
// Every page has the title as its heading, and the maze pages the name line; mazes coloured by
// distance have the legend of their colours under their captions. Progress counts
// pages. Written whole or not at all. Needs a QGuiApplication for the texts' fonts.
ExportResult WriteWorksheet(const FilePath& path, const WorksheetPlan& plan,
                            const ExportProgress& progress = {});

// One picture file a maze in directory, gyrelith-N-S.EXT, and with answers also
// gyrelith-N-S-solution.EXT, written as plan.output says. Stops at the first file that cannot
// be written; the files written before it stay.
ExportResult WriteMazeFiles(const FilePath& directory, const WorksheetPlan& plan,
                            const ExportProgress& progress = {});
