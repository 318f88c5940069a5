#pragma once

#include <cstdint>

// The maze generator's own pseudo-random sequence, so that one seed gives the same maze on
// every machine and compiler; each thread has a sequence of its own. Values run from 0 to
// 32767. Hunt-and-kill draws from it.
void SeedRandom(std::uint32_t seed);
int NextRandom();

// A pseudo-random sequence of its own for the other ways of carving and for braiding: a
// permuted congruential generator written out here, so that one seed gives the same maze on
// every machine and with every standard library. Below draws without bias, so every value is
// exactly as likely as every other.
class MazeRandom {
public:
    // stream keeps the sequences of one seed for different uses apart.
    explicit MazeRandom(std::uint32_t seed, std::uint32_t stream = 0);

    std::uint32_t Next();
    // A value from 0 to bound - 1; bound is at least 1.
    std::uint32_t Below(std::uint32_t bound);

private:
    std::uint64_t m_state;
    std::uint64_t m_increment;
};
