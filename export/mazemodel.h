#pragma once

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

// The maze as one solid: a disc `base` thick with the walls standing `wallHeight` on it, walls
// as wide against the rings as the line weight draws them, square at corners and ends, arcs
// within tolerance millimetres of their circles; the exit a gap in the outer wall between its
// two posts, the centre open, a rim of floor round it all. The maze fills the disc but for the
// rim. Nothing when the walls cross each other at this size.
std::optional<ModelMesh> BuildMazeModel(const CMaze& maze, const MazeStyle& style,
                                        const ModelSize& size, double tolerance = 0.05);
