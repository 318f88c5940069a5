#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

class CMaze;

// The ways a perfect maze can be carved on the polar grid; each is a row of kCarvingStyles.
enum class Carving { HuntAndKill, Backtracker, Prim, Kruskal, Wilson };

// A way of carving: opens the passages of a perfect maze over the carvable cells of a maze just
// walled by InitWalls, each through CMaze::Carve, drawing from a random sequence that seed
// starts; gives the first unit of the ring-2 cell that the entrance opens into, drawn from the
// same sequence after the carving.
using CarveFunction = int (*)(CMaze& maze, std::uint32_t seed);

// Random walks that prefer moves along the ring, each started by a hunt for a visited cell with
// an unvisited neighbour, drawing from the thread's generator (SeedRandom); the default way.
int CarveHuntAndKill(CMaze& maze, std::uint32_t seed);
// One random depth-first walk from a random cell, backing up when stuck.
int CarveBacktracker(CMaze& maze, std::uint32_t seed);
// A random frontier cell (unvisited, next to the maze) joined to a random neighbour already in
// the maze, again and again.
int CarvePrim(CMaze& maze, std::uint32_t seed);
// Every possible passage in random order, opened when it joins two separate parts.
int CarveKruskal(CMaze& maze, std::uint32_t seed);
// Loop-erased random walks; every perfect maze of the grid is equally likely.
int CarveWilson(CMaze& maze, std::uint32_t seed);

struct CarvingStyle {
    Carving carving;
    const char* word; // its name in maze names, options, settings and menus
    CarveFunction carve;
};

// Every way of carving, row k for Carving(k); the first is the default.
inline constexpr std::array<CarvingStyle, 5> kCarvingStyles = {{
    {Carving::HuntAndKill, "hunt-and-kill", CarveHuntAndKill},
    {Carving::Backtracker, "backtracker", CarveBacktracker},
    {Carving::Prim, "prim", CarvePrim},
    {Carving::Kruskal, "kruskal", CarveKruskal},
    {Carving::Wilson, "wilson", CarveWilson},
}};

static_assert(
    [] {
        for (std::size_t k = 0; k < kCarvingStyles.size(); ++k) {
            if (kCarvingStyles[k].carving != static_cast<Carving>(k))
                return false;
        }
        return true;
    }(),
    "row k of kCarvingStyles is Carving(k)");

// The row of carving in kCarvingStyles; the default's for a value that names no row.
constexpr const CarvingStyle& StyleOf(Carving carving) {
    const auto k = static_cast<std::size_t>(carving);
    return kCarvingStyles[k < kCarvingStyles.size() ? k : 0];
}
// The carving's word: "hunt-and-kill", "backtracker", "prim", "kruskal", "wilson".
constexpr const char* CarvingName(Carving carving) {
    return StyleOf(carving).word;
}
// The carving of that name, in any case; nothing for any other text.
std::optional<Carving> CarvingNamed(std::string_view name);

// Braid percentages run from 0 (a perfect maze) to 100 (no dead end left).
constexpr int MIN_BRAID = 0;
constexpr int MAX_BRAID = 100;
