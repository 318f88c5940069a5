#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The ways a perfect maze can be carved on the polar grid.
//   HuntAndKill: random walks that prefer moves along the ring, each started by a hunt for a
//     visited cell with an unvisited neighbour; the program's first and default way.
//   Backtracker: one random depth-first walk from a random cell, backing up when stuck.
//   Prim: a random frontier cell (unvisited, next to the maze) joined to a random neighbour
//     already in the maze, again and again.
//   Kruskal: every possible passage in random order, opened when it joins two separate parts.
//   Wilson: loop-erased random walks; every perfect maze of the grid is equally likely.
enum class Carving { HuntAndKill, Backtracker, Prim, Kruskal, Wilson };

constexpr std::array<Carving, 5> kCarvings = {Carving::HuntAndKill, Carving::Backtracker,
                                              Carving::Prim, Carving::Kruskal, Carving::Wilson};

// "hunt-and-kill", "backtracker", "prim", "kruskal", "wilson".
const char* CarvingName(Carving carving);
// The carving of that name, in any case; nothing for any other text.
std::optional<Carving> CarvingNamed(std::string_view name);
// The names, in the order above, separated by ", ".
std::string CarvingNames();

// Braid percentages run from 0 (a perfect maze) to 100 (no dead end left).
constexpr int MIN_BRAID = 0;
constexpr int MAX_BRAID = 100;
