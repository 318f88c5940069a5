#include "random.h"

namespace {
// One sequence a thread, so that mazes made on several threads at once are each the maze of
// their seed.
thread_local std::uint64_t g_state = 1;

// Spreads the bits of x over all 64 (the finaliser of SplitMix64).
std::uint64_t mix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15u;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9u;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBu;
    return x ^ (x >> 31);
}

constexpr std::uint64_t kMultiplier = 6364136223846793005u;
} // namespace

void SeedRandom(std::uint32_t seed) {
    g_state = seed;
}

int NextRandom() {
    // A 64-bit linear congruential generator (Knuth's MMIX constants): every bit of the seed
    // reaches the high bits, and the top 15 bits, the ones with the longest period, are the value.
    g_state = g_state * kMultiplier + 1442695040888963407u;
    return static_cast<int>(g_state >> 49);
}

MazeRandom::MazeRandom(std::uint32_t seed, std::uint32_t stream)
    : m_state(mix(seed)), m_increment((mix(stream + 0x51ED2701u) << 1) | 1u) {
    Next();
}

std::uint32_t MazeRandom::Next() {
    // The 64-bit state advances as a linear congruential generator; the value is its high bits,
    // xor-folded and rotated by an amount its top bits give.
    const std::uint64_t old = m_state;
    m_state = old * kMultiplier + m_increment;
    const auto folded = static_cast<std::uint32_t>(((old >> 18) ^ old) >> 27);
    const auto rotation = static_cast<unsigned>(old >> 59);
    return (folded >> rotation) | (folded << ((32 - rotation) & 31));
}

std::uint32_t MazeRandom::Below(std::uint32_t bound) {
    // The high half of a 32 x 32-bit product, with the few low halves that would favour some
    // values drawn again.
    std::uint64_t product = std::uint64_t(Next()) * bound;
    auto low = static_cast<std::uint32_t>(product);
    if (low < bound) {
        const std::uint32_t threshold = (0u - bound) % bound;
        while (low < threshold) {
            product = std::uint64_t(Next()) * bound;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<std::uint32_t>(product >> 32);
}
