#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class CMaze;
struct MazeStyle;

// How a printed model of a maze is made, in millimetres.
struct ModelSize {
    double diameter = 120; // of the base disc
    double base = 2;       // the disc's thickness
    double wallHeight = 5; // how far the walls stand above the disc
    // The walls' width; without it, as wide against the rings as the line weight draws them.
    std::optional<double> wall;
    // The diameter of a hole for a key ring through the rim, above the exit, if there is one.
    std::optional<double> hole;

    static constexpr double MIN_DIAMETER = 20;
    static constexpr double MAX_DIAMETER = 1000;
    static constexpr double MIN_BASE = 0.4;
    static constexpr double MAX_BASE = 20;
    static constexpr double MIN_WALL_HEIGHT = 0.4;
    static constexpr double MAX_WALL_HEIGHT = 50;
    // The thinnest wall and the narrowest passage a printer makes reliably.
    static constexpr double MIN_WALL = 0.8;
    static constexpr double MIN_PASSAGE = 1.2;
    // The floor left round the maze, outside the exit's posts.
    static constexpr double RIM = 1;
    // The widths --wall takes, for a model as for a laser-cut piece.
    static constexpr double MIN_GIVEN_WALL = 0.1;
    static constexpr double MAX_GIVEN_WALL = 20;
    static constexpr double MIN_HOLE = 1;
    static constexpr double MAX_HOLE = 20;
    // The floor kept on either side of the hole, towards the maze and the disc's edge.
    static constexpr double HOLE_BORDER = 1;

    // The floor round the maze: RIM, or wide enough to take the hole and its border.
    double Rim() const { return hole ? std::max(RIM, *hole + 2 * HOLE_BORDER) : RIM; }
};

struct ModelVertex {
    float x, y, z;
};

// A closed triangle mesh: every edge is shared by exactly two triangles, which are given
// counter-clockwise seen from outside.
struct ModelMesh {
    std::vector<ModelVertex> vertices;
    std::vector<std::array<std::uint32_t, 3>> triangles;
};

// Which of the model's pieces a mesh holds: the whole model as one solid, or one of the parts
// that a print in two colours makes of it.
enum class ModelPiece {
    Whole,
    Floor, // the disc `base` thick, with the hole
    Walls, // the walls alone, from the disc's top up
};

// The maze as one solid: a disc `base` thick with the walls standing `wallHeight` on it, walls
// as wide against the rings as the line weight draws them, square at corners and ends, arcs
// within tolerance millimetres of their circles; the exit a gap in the outer wall between its
// two posts, the centre open, a rim of floor round it all. The maze fills the disc but for the
// rim, or the rim with the hole in it. size.wall, when given, is the walls' width. Nothing when
// the walls cross each other at this size. With piece, only the floor or only the walls, which
// fit together into the whole.
std::optional<ModelMesh> BuildMazeModel(const CMaze& maze, const MazeStyle& style,
                                        const ModelSize& size, double tolerance = 0.05,
                                        ModelPiece piece = ModelPiece::Whole);

// The solution as a ridge that stands ROUTE_RIDGE_HEIGHT (or half the walls' height when that is
// less) on the floor along the route through the passages, half as wide as their narrowest,
// from the start out through the exit to the end of its posts: closed solids that touch no
// wall. Nothing when the maze is not solved.
std::optional<ModelMesh> BuildRouteRidge(const CMaze& maze, const MazeStyle& style,
                                         const ModelSize& size, double tolerance = 0.05);
inline constexpr double ROUTE_RIDGE_HEIGHT = 0.6;
