/*
 * Pins down the text name of a maze, made from its ring count and seed, and the choice of a first
 * seed for a run of mazes. A formatted name must parse back to the same value, near misses must
 * give no value, and a first seed must leave room for the seeds after it.
 */
#include "mazename.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

TEST(MazeName, NamesTheNineSizesByNumberAndOtherRingsWithAnR) {
    // Rings 4, 12 and 20 are sizes 1, 5 and 9, as rings = 2 * size + 2; the other counts here keep
    // their ring number after an r.
    const struct {
        MazeId id;
        const char* name;
    } cases[] = {
        {{4, 0}, "1-0"},        {{20, 4294967295u}, "9-4294967295"},
        {{12, 1234}, "5-1234"}, {{1, 7}, "r1-7"},
        {{21, 42}, "r21-42"},   {{5, 3}, "r5-3"},
        {{1000, 9}, "r1000-9"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatMazeName(c.id), c.name);
        EXPECT_EQ(ParseMazeName(c.name), std::optional<MazeId>(c.id)) << c.name;
    }
}

TEST(MazeName, ReadsRingsOfASizeAndBlanksButNothingElse) {
    EXPECT_EQ(ParseMazeName("r12-5"), std::optional<MazeId>(MazeId{12, 5}));
    EXPECT_EQ(ParseMazeName(" R12-5\t"), std::optional<MazeId>(MazeId{12, 5}));
    for (const char* bad : {"", "5", "5-", "-5", "0-1", "10-1", "5-4294967296", "5--1", "5-1x",
                            "r0-1", "r1001-1", "r-1", "x5-1", "5 - 1", "+5-1", "5-+1"})
        EXPECT_EQ(ParseMazeName(bad), std::nullopt) << '"' << bad << '"';
}

TEST(MazeName, SeedsFromEntropyLeaveRoomForTheirCount) {
    for (const int count : {1, 2, 3, 500}) {
        for (const std::uint32_t random :
             {0u, 1u, 0x7FFFFFFFu, 0xFFFFFE0Bu, 0xFFFFFFFEu, 0xFFFFFFFFu}) {
            // For 500 seeds the highest first one is 0xFFFFFE0C. The 64-bit type keeps the sum
            // below from wrapping round before it is compared.
            const std::uint64_t first = SeedWithRoomFor(random, count);
            EXPECT_LE(first + count - 1, 0xFFFFFFFFu) << random << " for " << count;
            if (count == 1) {
                EXPECT_EQ(first, random);
            }
        }
        // The lowest and the highest first seed are both reached.
        EXPECT_EQ(SeedWithRoomFor(0, count), 0u);
        EXPECT_EQ(SeedWithRoomFor(0xFFFFFFFFu, count), 0xFFFFFFFFu - (count - 1));
        const std::uint64_t drawn = EntropySeed(count);
        EXPECT_LE(drawn + count - 1, 0xFFFFFFFFu);
    }
}
