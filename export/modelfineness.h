#pragma once

#include <QString>

#include <optional>

class CMaze;
struct MazeStyle;
struct ModelSize;

// Millimetres a logical unit of the maze comes to in a model of this size: the exit's posts end
// the rim (ModelSize::Rim) inside the disc's edge. Not positive when the rim leaves no room.
double ModelScale(const CMaze& maze, const ModelSize& size);

// The width of the model's walls in millimetres: size.wall, or the line weight's at this size.
double ModelWallWidth(const CMaze& maze, const MazeStyle& style, const ModelSize& size);

// What the walls and passages of a model come to: their narrowest, in millimetres rounded down
// to the hundredth, the precision they are told in, so that what is told and what is checked
// agree.
struct ModelFineness {
    double wall = 0;
    double passage = 0;
    // The smallest diameter, in whole millimetres, at which both are wide enough.
    double smallestDiameter = 0;

    // True when walls and passages are as wide as printers make them.
    bool Prints() const;
};

// The fineness of a model of the maze at size. Every passage is measured: across a ring
// between its walls, and round a ring where it is narrowest, on the inner side of the ring's
// inner wall, where the square ends of that wall frame the openings into the ring inside (the
// centre's entrance among them) and the exit passes the boundary. It depends on the maze's
// rings, the walls' width (size.wall or the style's line weight) and the rim only, not on how
// the maze is carved.
ModelFineness FinenessOf(const CMaze& maze, const MazeStyle& style, const ModelSize& size);

// The widest walls, in hundredths of a millimetre, that leave the passages of a model of size
// as wide as printers make them; nothing when even the thinnest that prints leaves them
// narrower.
std::optional<double> WidestWall(const CMaze& maze, const ModelSize& size);

// The diameter of a model made when none is asked for: the default one, or the smallest that
// prints when that is larger, but no more than the largest model made.
double DefaultModelDiameter(const ModelFineness& fineness);

// Why a model `diameter` millimetres across, at this fineness, is not made: which of walls and
// passages are too narrow, and the diameter from which it prints, or that none up to the
// largest does. One clause without a full stop, to follow "gyrelith: " on the command line or to
// stand in the window's message; in the language of the installed translators.
QString TooFineText(const ModelFineness& fineness, double diameter);
