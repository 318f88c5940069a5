/*
 * Checks the text form of a MazeId both ways: FormatMazeName must give one fixed spelling for an
 * id, and ParseMazeName must turn that back into an equal id, accept a few looser spellings and
 * return nullopt for the listed bad ones. The parts follow a fixed order: size or ring count,
 * seed, carving, braid, route, far, entrances. Separate tests bound the first seed of a run and
 * compare a maze made from a name with one made from its id.
 */
#include "mazename.h"

#include "maze.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

// The three rows without an r fit rings = 2 * size + 2: 4 is size 1, 12 is size 5 and 20 is size
// 9. 5 rings fall between two sizes, so they keep the r.
TEST(MazeName, NamesTheNineSizesByNumberAndOtherRingsWithAnR) {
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
    // Parsing is looser than formatting: 12 rings are written as size 5, yet r12 is read as the
    // same id.
    EXPECT_EQ(ParseMazeName("r12-5"), std::optional<MazeId>(MazeId{12, 5}));
    EXPECT_EQ(ParseMazeName(" R12-5\t"), std::optional<MazeId>(MazeId{12, 5}));
    // Holds the nearest values beyond the limits: sizes 0 and 10, ring counts 0 and 1001, and a
    // seed one above 32 bits. Blanks pass around a name but not inside it.
    for (const char* bad : {"", "5", "5-", "-5", "0-1", "10-1", "5-4294967296", "5--1", "5-1x",
                            "r0-1", "r1001-1", "r-1", "x5-1", "5 - 1", "+5-1", "5-+1"})
        EXPECT_EQ(ParseMazeName(bad), std::nullopt) << '"' << bad << '"';
}

TEST(MazeName, SeedsFromEntropyLeaveRoomForTheirCount) {
    for (const int count : {1, 2, 3, 500}) {
        for (const std::uint32_t random :
             {0u, 1u, 0x7FFFFFFFu, 0xFFFFFE0Bu, 0xFFFFFFFEu, 0xFFFFFFFFu}) {
            // Kept in 64 bits so that an overrun shows: in 32 bits 0xFFFFFFFF + 2 - 1 would wrap
            // to 0 and pass the bound.
            const std::uint64_t first = SeedWithRoomFor(random, count);
            EXPECT_LE(first + count - 1, 0xFFFFFFFFu) << random << " for " << count;
            if (count == 1) {
                EXPECT_EQ(first, random);
            }
        }
        // The lowest and the highest first seed are both reached.
        EXPECT_EQ(SeedWithRoomFor(0, count), 0u);
        // For a count of 3 this is 0xFFFFFFFD, whose third seed is exactly 0xFFFFFFFF.
        EXPECT_EQ(SeedWithRoomFor(0xFFFFFFFFu, count), 0xFFFFFFFFu - (count - 1));
        const std::uint64_t drawn = EntropySeed(count);
        EXPECT_LE(drawn + count - 1, 0xFFFFFFFFu);
    }
}

// Hunt-and-kill and a braid of 0 are the defaults and are left out of a written name.
TEST(MazeName, CarriesTheCarvingAndTheBraid) {
    const struct {
        MazeId id;
        const char* name;
    } cases[] = {
        {{12, 1234, Carving::Wilson, 0}, "5-1234-wilson"},
        {{30, 77, Carving::Prim, 50}, "r30-77-prim-braid50"},
        {{12, 1234, Carving::HuntAndKill, 25}, "5-1234-braid25"},
        {{4, 0, Carving::Backtracker, 100}, "1-0-backtracker-braid100"},
        {{1000, 4294967295u, Carving::Kruskal, 1}, "r1000-4294967295-kruskal-braid1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatMazeName(c.id), c.name);
        EXPECT_EQ(ParseMazeName(c.name), std::optional<MazeId>(c.id)) << c.name;
    }
    // Other spellings of the same names.
    EXPECT_EQ(ParseMazeName("5-1234-hunt-and-kill"), std::optional<MazeId>(MazeId{12, 1234}));
    EXPECT_EQ(ParseMazeName("5-9-Hunt-And-Kill-braid0"), std::optional<MazeId>(MazeId{12, 9}));
    EXPECT_EQ(ParseMazeName(" R30-77-PRIM-Braid50 "),
              std::optional<MazeId>(MazeId{30, 77, Carving::Prim, 50}));
}

TEST(MazeName, RefusesUnknownCarvingsAndBraids) {
    for (const char* bad : {"5-1-nope", "5-1-", "5-1-wilson-", "5-1--wilson", "5-1-wilsonx",
                            "5-1-hunt", "5-1-hunt-and", "5-1-braid", "5-1-braid101", "5-1-braid-5",
                            "5-1-braid5x", "5-1-braid50-wilson", "5-1-wilson-wilson",
                            "5-1-wilson-braid50-braid50", "5-1-braid 5", "5-1-wilson braid5"})
        EXPECT_EQ(ParseMazeName(bad), std::nullopt) << '"' << bad << '"';
}

TEST(MazeName, ANameMakesItsMaze) {
    const MazeId id{30, 77, Carving::Prim, 50};
    CMaze named;
    MakeMaze(named, *ParseMazeName(FormatMazeName(id)));
    CMaze direct;
    MakeMaze(direct, id);
    // 30 cell rings lie at indices 2 to 31; rings 0 and 1 and the boundary ring make 33.
    EXPECT_EQ(named.m_nRings, 33);
    EXPECT_EQ(named.m_cell, direct.m_cell);
    EXPECT_EQ(named.m_nStartPos, direct.m_nStartPos);
}

TEST(MazeName, CarriesTheRouteAfterStyleAndBraid) {
    const struct {
        MazeId id;
        const char* name;
    } cases[] = {
        {{30, 77, Carving::Prim, 50, Route::In, ExitPlace::Farthest, 3},
         "r30-77-prim-braid50-in-far-e3"},
        {{12, 1234, Carving::HuntAndKill, 0, Route::Across}, "5-1234-across"},
        {{12, 1, Carving::HuntAndKill, 0, Route::Out, ExitPlace::Farthest}, "5-1-far"},
        {{12, 1, Carving::Wilson, 0, Route::Out, ExitPlace::Top, 4}, "5-1-wilson-e4"},
        {{4, 9, Carving::HuntAndKill, 25, Route::Across, ExitPlace::Farthest},
         "1-9-braid25-across-far"},
        {{4, 9, Carving::HuntAndKill, 0, Route::In}, "1-9-in"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatMazeName(c.id), c.name);
        EXPECT_EQ(ParseMazeName(c.name), std::optional<MazeId>(c.id)) << c.name;
    }
    // The defaults spelt out, and any case.
    EXPECT_EQ(ParseMazeName("5-1234-out-e1"), std::optional<MazeId>(MazeId{12, 1234}));
    EXPECT_EQ(ParseMazeName("5-1-IN-Far-E2"),
              std::optional<MazeId>(
                  MazeId{12, 1, Carving::HuntAndKill, 0, Route::In, ExitPlace::Farthest, 2}));
}

TEST(MazeName, RefusesRouteWordsTwiceOutOfOrderOrOutOfRange) {
    // An entrance count after across is refused even when it is 1, though out-e1 is accepted.
    for (const char* bad : {"r30-77-in-in", "5-1-e9", "5-1-e0", "5-1-e", "5-1-e-2", "5-1-far-in",
                            "5-1-e2-in", "5-1-e2-far", "5-1-far-far", "5-1-across-e2",
                            "5-1-across-e1", "5-1-in-prim", "5-1-in-braid5", "5-1-inward",
                            "5-1-farthest", "5-1-top", "5-1-in-", "5-1-e2x", "5-1-sideways"})
        EXPECT_EQ(ParseMazeName(bad), std::nullopt) << '"' << bad << '"';
}
