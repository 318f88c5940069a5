#pragma once

#include <cstdint>

// The maze generator's own pseudo-random sequence, shared by the whole process, so that
// one seed gives the same maze on every machine and compiler. Values run from 0 to 32767.
void SeedRandom(std::uint32_t seed);
int NextRandom();
