#pragma once

#include "mazeid.h"

#include <cstdint>
#include <optional>
#include <string>

// The maze's name: "N-S" for the nine sizes (N the size, S the seed), "rR-S" for any other
// number R of rings of cells; then "-" and the carving's name unless it is hunt-and-kill,
// "-braidP" unless the braid P is 0, "-in" or "-across" for those routes, "-far" for a farthest
// exit and "-eN" for N entrances but one: "5-1234", "5-1234-wilson", "r30-77-prim-braid50",
// "r30-77-prim-braid50-in-far-e3", "5-1234-across".
std::string FormatMazeName(const MazeId& id);

// Reads a name as FormatMazeName writes it, also "rR-S" for rings that a size has, the name
// "hunt-and-kill" and "braid0"; names in any case; blanks around it are allowed. Nothing when
// the text is not a name or the numbers are out of range. Also "-out" and "-e1"; the route's
// words only once each and in their order, no entrances with a route across, and more than one
// only from MIN_CELL_RINGS_FOR_ENTRANCES rings of cells.
std::optional<MazeId> ParseMazeName(const std::string& text);

// A seed from the system's entropy source, for a maze that no other run makes by accident. It
// leaves room for count mazes after it: seed + count - 1 does not pass the largest seed.
std::uint32_t EntropySeed(int count = 1);

// The first of count consecutive seeds, taken from random and spread evenly over the seeds
// from which count of them do not wrap past the largest seed to 0; random itself when count
// is 1.
std::uint32_t SeedWithRoomFor(std::uint32_t random, int count);
