#include "keytarget.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace {

using Key = ArrowKey;

// A way at degrees clockwise from straight up, as the maze counts angles.
GamePoint at(double degrees) {
    const double a = degrees * std::numbers::pi / 180;
    return {std::sin(a), std::cos(a)};
}

} // namespace

// Neighbours in made-up directions, each row the key targets of Up, Down, Left and Right as
// indices into the ways (-1 for none).
TEST(KeyTarget, EveryNeighbourGetsTheNearestKeyLeftForItAndSpareKeysOnlyNearOnes) {
    const struct {
        const char* what;
        std::vector<GamePoint> ways;
        int targets[ARROW_KEYS];
    } cases[] = {
        {"nothing open", {}, {-1, -1, -1, -1}},
        {"one way up", {at(0)}, {0, -1, -1, -1}},
        // Up is taken by the nearer one; the other moves on to Right, 60 degrees off.
        {"two ways near up", {at(-10), at(60)}, {0, -1, -1, 1}},
        // Either could have Up; the nearer directions in all decide: 20 and 50 degrees off
        // rather than 40 and 70.
        {"two ways either side of up", {at(-20), at(40)}, {0, -1, -1, 1}},
        // A spare key reaches a neighbour within 60 degrees only.
        {"one way 50 degrees right", {at(50)}, {0, -1, -1, 0}},
        {"one way 70 degrees right", {at(70)}, {-1, -1, -1, 0}},
        {"four ways round", {at(0), at(90), at(180), at(270)}, {0, 2, 3, 1}},
        // Two outer cells at the top with Right and Down taken: the one 62 degrees off Left
        // still gets it.
        {"two outer cells", {at(-28), at(28), at(90), at(180)}, {1, 3, 0, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (int k = 0; k < ARROW_KEYS; ++k) {
            const std::optional<std::size_t> target = FindKeyTarget(c.ways, static_cast<Key>(k));
            const int got = target ? static_cast<int>(*target) : -1;
            EXPECT_EQ(got, c.targets[k]) << "key " << k;
        }
    }
}
