#include "random.h"

namespace {
std::uint32_t g_state = 1;
}

void SeedRandom(std::uint32_t seed) { g_state = seed; }

int NextRandom() {
    // The classic portable linear congruential generator; the high bits are the good ones.
    g_state = g_state * 1103515245u + 12345u;
    return static_cast<int>((g_state >> 16) & 0x7FFF);
}
