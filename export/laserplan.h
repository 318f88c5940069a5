#pragma once

#include "penpaths.h"
#include "walloutline.h"

#include <QSizeF>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class CMaze;
struct MazeStyle;

// What the laser cuts along the walls: their centre lines, scored, or their outlines, cut
// through, which leaves the walls as pieces (a sticker, or the stencil round them).
enum class LaserCut { Score, Outline };

// What a laser file is asked for. Lengths are millimetres.
struct LaserOptions {
    LaserCut cut = LaserCut::Score;
    // Between the maze's outermost wall and the cut circle; with LaserCut::Outline the sheet
    // kept round the walls.
    double margin = 5;
    // The bed the file is laid out on; without one the document is the piece's own square.
    std::optional<QSizeF> bed;
    // The piece's diameter: the cut circle's, or with LaserCut::Outline the walls' outline's
    // across the exit's posts. Without it the maze is as large as on a printed page of the bed,
    // or without a bed 7 inches across, and larger when that would be too fine.
    std::optional<double> diameter;
    // The narrowest wall or passage the file may have: the material left between two cuts, the
    // passage cut away between them, or the space between two score lines.
    double narrowest = DEFAULT_NARROWEST;
    // The width of the walls that LaserCut::Outline cuts out, whatever the piece's size;
    // without it, as wide against the rings as the line weight draws them.
    std::optional<double> wall;

    static constexpr double MIN_MARGIN = 1;
    static constexpr double MAX_MARGIN = 100;
    // Twice the kerf of a typical CO2 or diode laser (0.1 to 0.25 mm): a narrower strip of card
    // or veneer burns through or tears, and score lines closer than that run into one.
    static constexpr double DEFAULT_NARROWEST = 0.5;
    static constexpr double MIN_NARROWEST = 0.1;
    static constexpr double MAX_NARROWEST = 10;
    // The diameters --diameter takes, for a piece as for a printed model.
    static constexpr double MIN_DIAMETER = 20;
    static constexpr double MAX_DIAMETER = 1000;
};

// Where a laser file puts its maze and what it cuts, worked out before anything is written.
struct LaserPlan {
    LaserCut cut = LaserCut::Score;
    QSizeF page;          // the document, millimetres
    PenPlacement place;   // the maze on it
    double cutRadius = 0; // of the circle that cuts the piece out (LaserCut::Score)
    // LaserCut::Outline: the walls' outlines on the page in millimetres, every point on the
    // micrometre the file writes, the pieces that lie further in first.
    std::vector<OutlinePolygon> outline;
    // Said on standard error when the file is written: the size chosen when none was given,
    // and how many pieces an outline that falls apart comes out as.
    QStringList notes;

    // The pieces the outline's cuts leave of the walls; 1 when scored.
    int Pieces() const;
};

// The narrowest wall and passage of the maze's laser file at scale millimetres a logical unit,
// in millimetres: the walls' width, wall or in style, none when they are scored as lines; and
// the narrowest gap between two walls' centre lines, the centre's opening and the exit
// included, less the walls' width when they are cut out.
struct LaserFineness {
    std::optional<double> wall;
    double passage = 0;
};
LaserFineness LaserFinenessOf(const CMaze& maze, const MazeStyle& style, LaserCut cut, double scale,
                              std::optional<double> wall = std::nullopt);

// The plan of the maze's laser file, in the walls' width of options.wall or of style. Nothing,
// with error set to one line that says why and names a bed, a margin, a diameter or a wall
// that works, when the piece does not fit the bed or a wall or passage would be narrower than
// options.narrowest.
std::optional<LaserPlan> PlanLaser(const CMaze& maze, const MazeStyle& style,
                                   const LaserOptions& options, QString& error);
