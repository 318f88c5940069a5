#pragma once

#include "carving.h"
#include "mazeroute.h"

#include <cstdint>
#include <vector>

// What makes a maze again: its rings of cells, its seed, the way it was carved, the share of
// its dead ends that braiding opened, and where its route begins and ends.
struct MazeId {
    int cellRings = 0; // rings of cells, the carvable rings: CMaze::m_nRings less 3
    std::uint32_t seed = 0;
    Carving carving = Carving::HuntAndKill;
    int braid = 0; // MIN_BRAID .. MAX_BRAID
    Route route = Route::Out;
    ExitPlace exit = ExitPlace::Top;
    int entrances = 1; // MIN_ENTRANCES .. MAX_ENTRANCES; 1 for a route across
    bool operator==(const MazeId&) const = default;
};

class CMaze;

// Makes the maze that id names into maze: sets its rings, empties it and generates it from
// id; searches its solution too when solve is true.
void MakeMaze(CMaze& maze, const MazeId& id, bool solve = false);

struct CarvedWall;

// The walls that making id's maze opens (and puts up again, where its route asks for that), in
// the order its carving, its route and its braiding change them. Replayed one by one with
// CMaze::Carve and CMaze::Close on the maze walled by InitWalls, they leave the walls of
// MakeMaze's maze, less its entrances and exits.
std::vector<CarvedWall> CarvingOrder(const MazeId& id);
