#include "keytarget.h"

#include <array>
#include <cmath>

namespace {

// The arrow keys' directions in the order of ArrowKey, y upward as on the screen.
constexpr int kKeys = ARROW_KEYS;
constexpr GamePoint kKeyDirections[kKeys] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
// cos 60 degrees, with room for rounding where a centre lies exactly that far off a key.
constexpr double kReachCosine = 0.5 - 1e-9;
// A neighbour that no key within 60 degrees is left for may take a free key up to nearly 90
// degrees off: two outer cells side by side at the top of the maze lie 62 degrees off Left
// and Right, and one of them would have no key at all.
constexpr double kShareCosine = 1e-9;

} // namespace

std::optional<std::size_t> FindKeyTarget(const std::vector<GamePoint>& ways, ArrowKey key) {
    // cosine[n][k]: how near neighbour n lies to key k's direction.
    std::vector<std::array<double, kKeys>> cosine(ways.size());
    for (std::size_t n = 0; n < ways.size(); ++n) {
        const double vx = ways[n].x;
        const double vy = ways[n].y;
        const double length = std::hypot(vx, vy);
        for (int k = 0; k < kKeys; ++k)
            cosine[n][k] = (vx * kKeyDirections[k].x + vy * kKeyDirections[k].y) / length;
    }

    // Every way of giving each key one neighbour of its own or none: the most neighbours
    // served first, then the nearest directions.
    const int options = static_cast<int>(ways.size()) + 1;
    int combinations = 1;
    for (int k = 0; k < kKeys; ++k)
        combinations *= options;
    std::array<int, kKeys> best{-1, -1, -1, -1};
    int bestCount = 0;
    double bestSum = 0;
    for (int code = 0; code < combinations; ++code) {
        std::array<int, kKeys> pick{};
        unsigned used = 0;
        int count = 0;
        double sum = 0;
        bool valid = true;
        int rest = code;
        for (int k = 0; k < kKeys && valid; ++k) {
            pick[k] = rest % options - 1;
            rest /= options;
            if (pick[k] < 0)
                continue;
            const unsigned bit = 1u << pick[k];
            valid = !(used & bit) && cosine[pick[k]][k] > kShareCosine;
            used |= bit;
            ++count;
            sum += cosine[pick[k]][k];
        }
        if (valid && (count > bestCount || (count == bestCount && sum > bestSum))) {
            best = pick;
            bestCount = count;
            bestSum = sum;
        }
    }

    const int k = static_cast<int>(key);
    int chosen = best[k];
    if (chosen < 0) {
        double nearest = kReachCosine;
        for (std::size_t n = 0; n < ways.size(); ++n) {
            if (cosine[n][k] > nearest) {
                nearest = cosine[n][k];
                chosen = static_cast<int>(n);
            }
        }
    }
    if (chosen < 0)
        return std::nullopt;
    return static_cast<std::size_t>(chosen);
}
