#include "random.h"

namespace {
std::uint64_t g_state = 1;
}

void SeedRandom(std::uint32_t seed) {
    g_state = seed;
}

int NextRandom() {
    // A 64-bit linear congruential generator (Knuth's MMIX constants): every bit of the seed
    // reaches the high bits, and the top 15 bits, the ones with the longest period, are the value.
    g_state = g_state * 6364136223846793005u + 1442695040888963407u;
    return static_cast<int>(g_state >> 49);
}
