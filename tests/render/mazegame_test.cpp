/*
 * Checks the play of a marker through generated mazes: where it may go, how arrow keys, pointer
 * drags and hints move it, and how the trail, move count and state follow. The sweeping helpers
 * run a check over many mazes and their carvable cells, while the solver supplies the expected
 * route, which the tests then walk with a game started on the same maze. A game has to be started
 * before it accepts moves, and the last cell of its trail is the marker's place, so some tests set
 * the trail directly to put the marker on a chosen cell. The pen colour test stands apart and
 * needs no maze.
 */
#include "generatedmaze.h"
#include "mazegame.h"

#include "maze.h"
#include "mazedrawing.h"
#include "mazename.h"
#include "mazesize.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace {

using Key = MazeGame::Key;
constexpr Key kKeys[] = {Key::Up, Key::Down, Key::Left, Key::Right};

std::string Name(GameCell cell) {
    return "(" + std::to_string(cell.pos) + ", " + std::to_string(cell.ring) + ")";
}

// Calls f(size, seed, maze) for every size with a few seeds each.
template <class F> void ForMazes(F f) {
    // The callback receives the maze by reference and the maze dies at the end of the round, so f
    // must not keep a pointer to it. A failed ASSERT inside a lambda passed here returns from that
    // lambda only; the sweep goes on with the next seed, and the trace tells which maze failed.
    for (int size = MIN_SIZE; size <= MAX_SIZE; ++size) {
        for (std::uint32_t seed : {1u, 29u, 4242u}) {
            SCOPED_TRACE("size " + std::to_string(size) + " seed " + std::to_string(seed));
            const auto maze = GeneratedMaze(RingsOfSize(size), seed);
            f(*maze);
        }
    }
}

// Rings 0 and 1 form the open centre and ring m_nRings - 1 lies beyond the outer wall, so the
// sweep covers the rings between them. A cell is named by its first unit: with m_nUnits 48 and a
// span of 4 on a ring, pos takes 0, 4, 8 up to 44, which makes 12 cells.
template <class F> void ForCells(const CMaze& maze, F f) {
    for (int ring = 2; ring <= maze.m_nRings - 2; ++ring) {
        for (int pos = 0; pos < maze.m_nUnits; pos += maze.m_nSpan[ring])
            f(GameCell{pos, ring});
    }
}

bool Contains(const std::vector<GameCell>& cells, GameCell cell) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

// The cells of the solution path, the closing step beyond the exit included.
std::vector<GameCell> PathCells(CMaze& maze) {
    // Solve writes the path into the maze itself, which is why the parameter is not const and
    // tests holding a const maze solve a copy.
    maze.Solve();
    std::vector<GameCell> cells;
    for (int k = 0; k < maze.m_nPathLen; ++k)
        cells.push_back(GameCell{maze.m_path[k].pos, maze.m_path[k].ring});
    return cells;
}

// Asks the game for the target of each key in turn and returns the first that leads to the cell.
// The answer depends on where the marker stands now, so it has to be asked again after each move.
// A key without a target yields an empty optional, which never equals a cell.
std::optional<Key> KeyTo(const MazeGame& game, const CMaze& maze, GameCell cell) {
    for (const Key key : kKeys) {
        if (game.KeyTarget(maze, key) == cell)
            return key;
    }
    return std::nullopt;
}

// The angle in degrees between the key's direction and the way from cell a's centre to b's.
double DegreesOff(const CMaze& maze, GameCell a, GameCell b, Key key) {
    const GamePoint from = MazeGame::CellCentre(maze, a);
    const GamePoint to = MazeGame::CellCentre(maze, b);
    // The key becomes a unit vector with y growing upwards, so Up is (0, 1).
    const double dx = key == Key::Left ? -1 : key == Key::Right ? 1 : 0;
    const double dy = key == Key::Down ? -1 : key == Key::Up ? 1 : 0;
    const double vx = to.x - from.x;
    const double vy = to.y - from.y;
    // The dot product divided by the distance is the cosine of the angle, and acos(-1) is pi. For
    // Up and a way of (1, 1) this is 1 / 1.414, hence 45 degrees. The two centres must differ, or
    // the division is 0 / 0.
    return std::acos((vx * dx + vy * dy) / std::hypot(vx, vy)) * 180 / std::acos(-1.0);
}

TEST(MazeGame, OpenNeighborsAreThePassagesOfTheGeneratedMaze) {
    // The marker goes wherever the walls the player sees leave a way: across no wall into a
    // carvable cell, or through the gap from the exit cell.
    ForMazes([](const CMaze& maze) {
        const int boundary = maze.m_nRings - 1;
        ForCells(maze, [&](GameCell cell) {
            std::vector<GameCell> passages;
            for (int dir = CMaze::DIR_CW; dir <= CMaze::DIR_IN; ++dir) {
                // From ring 2 a step inwards would leave the carvable rings for the open centre,
                // which is no passage in these mazes.
                if (dir == CMaze::DIR_IN && cell.ring == 2)
                    continue;
                int pos = cell.pos;
                int ring = cell.ring;
                maze.Step(pos, ring, dir);
                // A wall is stored with one of the two cells it parts, as that cell's
                // counterclockwise or inner side. Stepping clockwise or outwards therefore asks
                // the cell stepped to, while stepping counterclockwise or inwards asks the cell
                // being left.
                const bool wall = dir == CMaze::DIR_CW    ? maze.HasWallCCW(pos, ring)
                                  : dir == CMaze::DIR_CCW ? maze.HasWallCCW(cell.pos, cell.ring)
                                  : dir == CMaze::DIR_IN  ? maze.HasWallIn(cell.pos, cell.ring)
                                                          : maze.HasWallIn(pos, ring);
                const GameCell next{pos, ring};
                // The boundary ring counts as closed except at the exit cell, even where no wall
                // is reported.
                if (wall || (ring == boundary && !(next == MazeGame::ExitCell(maze))))
                    continue;
                // Where the next ring is not divided more finely, both outward directions can end
                // on the same cell, which must be listed once.
                if (!Contains(passages, next))
                    passages.push_back(next);
            }
            std::vector<GameCell> open = MazeGame::OpenNeighbors(maze, cell);
            // Both lists are sorted by ring and then position, so the comparison does not depend
            // on the order in which neighbours are found.
            auto byPlace = [](GameCell a, GameCell b) {
                return std::pair(a.ring, a.pos) < std::pair(b.ring, b.pos);
            };
            std::sort(passages.begin(), passages.end(), byPlace);
            std::sort(open.begin(), open.end(), byPlace);
            EXPECT_EQ(open, passages) << Name(cell);
        });
        // The exit cell offers no way on, not even back through the gap, since the game is over
        // there.
        EXPECT_TRUE(MazeGame::OpenNeighbors(maze, MazeGame::ExitCell(maze)).empty());
    });
}

TEST(MazeGame, EveryOpenNeighbourUpToFourHasAKeyOfItsOwnAndKeysStayNearTheirDirection) {
    ForMazes([](const CMaze& maze) {
        MazeGame game;
        game.Start(maze);
        ForCells(maze, [&](GameCell cell) {
            // A trail of one cell puts the marker here with no previous step, so no neighbour is
            // the way it came from.
            game.m_trail = {cell};
            const std::vector<GameCell> open = MazeGame::OpenNeighbors(maze, cell);
            std::vector<GameCell> reached;
            for (const Key key : kKeys) {
                const std::optional<GameCell> target = game.KeyTarget(maze, key);
                if (!target)
                    continue;
                ASSERT_TRUE(Contains(open, *target)) << Name(cell) << " to " << Name(*target);
                // Under 90 degrees means the move makes at least some headway in the key's
                // direction; a key may never lead sideways or back.
                EXPECT_LT(DegreesOff(maze, cell, *target, key), 90) << Name(cell);
                reached.push_back(*target);
            }
            for (const GameCell& neighbour : open) {
                // Four keys can reach at most four neighbours, so a cell with five necessarily
                // leaves one out; the next test covers that case.
                if (open.size() <= 4) {
                    EXPECT_TRUE(Contains(reached, neighbour))
                        << Name(cell) << " to " << Name(neighbour);
                }
            }
        });
    });
}

TEST(MazeGame, WithFiveWaysOutEveryWayButTheOneJustTakenHasAKey) {
    std::unique_ptr<CMaze> maze;
    std::optional<GameCell> hub;
    // The search ends as soon as a hub is found, before the next maze would replace the current
    // one, so maze and hub belong together afterwards.
    for (std::uint32_t seed = 1; seed < 200 && !hub; ++seed) {
        maze = GeneratedMaze(RingsOfSize(5), seed);
        ForCells(*maze, [&](GameCell cell) {
            if (!hub && MazeGame::OpenNeighbors(*maze, cell).size() == 5)
                hub = cell;
        });
    }
    ASSERT_TRUE(hub) << "no cell with five open neighbours in 200 mazes";
    const std::vector<GameCell> open = MazeGame::OpenNeighbors(*maze, *hub);
    for (const GameCell& from : open) {
        MazeGame game;
        game.Start(*maze);
        // Starting from the neighbour and moving to the hub gives the trail {from, hub}, which
        // makes from the way just taken. KeyTarget has to leave that one out when ways outnumber
        // keys.
        game.m_trail = {from};
        ASSERT_TRUE(game.MoveTo(*maze, *hub));
        for (const GameCell& to : open) {
            if (!(to == from)) {
                EXPECT_TRUE(KeyTo(game, *maze, to)) << Name(from) << " to " << Name(to);
            }
        }
    }
}

TEST(MazeGame, ArrowKeysWalkTheSolutionToTheExitOneMoveAStepAndKeysWithoutATargetDoNothing) {
    ForMazes([](const CMaze& generated) {
        // The sweep hands over a const maze and solving changes it, so the test works on its own
        // copy.
        CMaze maze = generated;
        const std::vector<GameCell> path = PathCells(maze);
        MazeGame game;
        game.Start(maze);
        ASSERT_EQ(game.Marker(), path.front());
        for (std::size_t k = 0; k + 1 < path.size(); ++k) {
            for (const Key key : kKeys) {
                // Keys that do have a target are skipped here, as pressing them would move the
                // marker off the route. The others must leave marker, trail and count untouched:
                // at path[k], k moves have been made and the trail holds k + 1 cells.
                if (game.KeyTarget(maze, key))
                    continue;
                EXPECT_FALSE(game.MoveToward(maze, key));
                EXPECT_EQ(game.Marker(), path[k]);
                EXPECT_EQ(game.m_trail.size(), k + 1);
                EXPECT_EQ(game.m_nMoves, static_cast<int>(k));
            }
            const std::optional<Key> key = KeyTo(game, maze, path[k + 1]);
            ASSERT_TRUE(key) << "no key from " << Name(path[k]) << " to " << Name(path[k + 1]);
            ASSERT_TRUE(game.IsPlaying());
            ASSERT_TRUE(game.MoveToward(maze, *key));
        }
        EXPECT_EQ(game.m_nState, MazeGame::GAME_SOLVED);
        // A path of n cells takes n - 1 moves, because the marker already stands on the first one.
        EXPECT_EQ(game.m_nMoves, maze.m_nPathLen - 1);
        EXPECT_EQ(game.m_trail, path);
        EXPECT_EQ(game.Marker(), MazeGame::ExitCell(maze));
        // Once solved, the game refuses further keys and the count stays where it was.
        for (const Key key : kKeys)
            EXPECT_FALSE(game.MoveToward(maze, key));
        EXPECT_EQ(game.m_nMoves, maze.m_nPathLen - 1);
    });
}

TEST(MazeGame, SteppingBackTakesTheLastStepBackAndCountsAsAMove) {
    auto generated = GeneratedMaze(RingsOfSize(5), 77);
    CMaze& maze = *generated;
    const std::vector<GameCell> path = PathCells(maze);
    MazeGame game;
    game.Start(maze);
    ASSERT_TRUE(game.MoveTo(maze, path[1]));
    ASSERT_TRUE(game.MoveTo(maze, path[2]));
    EXPECT_EQ(game.m_trail, (std::vector<GameCell>{path[0], path[1], path[2]}));

    // Moving to the last cell but one of the trail removes the end of the trail instead of adding
    // to it. The count still rises: two moves forward and two back make 4 with an empty detour.
    EXPECT_TRUE(game.MoveToward(maze, *KeyTo(game, maze, path[1])));
    EXPECT_EQ(game.m_trail, (std::vector<GameCell>{path[0], path[1]}));
    EXPECT_TRUE(game.MoveTo(maze, path[0]));
    EXPECT_EQ(game.m_trail, std::vector<GameCell>{path[0]});
    EXPECT_EQ(game.m_nMoves, 4);

    // A side passage and back: the trail is the route to the marker again.
    for (const GameCell& side : MazeGame::OpenNeighbors(maze, path[0])) {
        if (side == path[1])
            continue;
        // Each detour adds the side cell and drops it again, so the trail is back to the start
        // cell before the next one is tried.
        ASSERT_TRUE(game.MoveTo(maze, side));
        ASSERT_TRUE(game.MoveTo(maze, path[0]));
    }
    EXPECT_EQ(game.m_trail, std::vector<GameCell>{path[0]});
    EXPECT_TRUE(game.IsPlaying());
}

TEST(MazeGame, NoMoveThroughAWallOrToACellFurtherAway) {
    auto generated = GeneratedMaze(RingsOfSize(3), 5);
    const CMaze& maze = *generated;
    MazeGame game;
    game.Start(maze);
    const GameCell start = game.Marker();
    const std::vector<GameCell> open = MazeGame::OpenNeighbors(maze, start);
    // Counts the blocked directions, so that the test cannot pass without having tried a single
    // wall.
    int tried = 0;
    for (int dir = CMaze::DIR_CW; dir <= CMaze::DIR_IN; ++dir) {
        int pos = start.pos;
        int ring = start.ring;
        maze.Step(pos, ring, dir);
        if (Contains(open, GameCell{pos, ring}))
            continue;
        EXPECT_FALSE(game.MoveTo(maze, GameCell{pos, ring})) << dir;
        ++tried;
    }
    EXPECT_GT(tried, 0);
    // The exit is a real cell but does not adjoin the start, so being a valid destination is not
    // enough for a move.
    EXPECT_FALSE(game.MoveTo(maze, MazeGame::ExitCell(maze)));
    EXPECT_EQ(game.m_trail, std::vector<GameCell>{start});
    EXPECT_EQ(game.m_nMoves, 0);
}

// Drags the pointer from the marker along the trail lines through the cells, one point of the
// lines after another.
void DragThrough(MazeGame& game, const CMaze& maze, const std::vector<GameCell>& cells) {
    // The first cell has to be the one under the marker: a press there grabs it without a move,
    // whereas a press on an open neighbour would already count one. The list must not be empty,
    // and consecutive cells should be open neighbours for the drag to follow.
    game.Press(maze, MazeGame::CellCentre(maze, cells.front()));
    for (std::size_t k = 0; k + 1 < cells.size(); ++k) {
        for (const GamePoint& point : MazeGame::MoveLine(maze, cells[k], cells[k + 1]))
            game.Drag(maze, point);
    }
    game.Release();
}

TEST(MazeGame, DraggingAlongTheSolutionReachesTheExit) {
    ForMazes([](const CMaze& generated) {
        CMaze maze = generated;
        const std::vector<GameCell> path = PathCells(maze);
        MazeGame game;
        game.Start(maze);
        DragThrough(game, maze, path);
        EXPECT_EQ(game.m_nState, MazeGame::GAME_SOLVED);
        // The many points in between add no moves; a move is counted when the pointer brings the
        // marker into another cell, so a drag costs the same as the keys.
        EXPECT_EQ(game.m_nMoves, maze.m_nPathLen - 1);
        EXPECT_EQ(game.m_trail, path);
    });
}

TEST(MazeGame, ADragAcrossAWallLeavesTheMarkerWhereItIs) {
    auto generated = GeneratedMaze(RingsOfSize(5), 3);
    const CMaze& maze = *generated;
    MazeGame game;
    game.Start(maze);
    const GameCell start = game.Marker();

    // Straight across the start cell's walled sides: to the neighbours it has no passage to.
    int crossed = 0;
    for (int dir : {CMaze::DIR_CW, CMaze::DIR_CCW, CMaze::DIR_OUT_CCW}) {
        int pos = start.pos;
        int ring = start.ring;
        maze.Step(pos, ring, dir);
        const GameCell beyond{pos, ring};
        if (Contains(MazeGame::OpenNeighbors(maze, start), beyond))
            continue;
        // Press reports whether the marker moved, not whether it was grabbed, hence false here
        // although dragging begins.
        EXPECT_FALSE(game.Press(maze, MazeGame::CellCentre(maze, start)));
        EXPECT_TRUE(game.IsDragging());
        EXPECT_FALSE(game.Drag(maze, MazeGame::CellCentre(maze, beyond)));
        // On over the far side and into the open centre: still on the start cell.
        EXPECT_FALSE(game.Drag(maze, GamePoint{0, 0}));
        game.Release();
        EXPECT_EQ(game.Marker(), start) << dir;
        ++crossed;
    }
    // At least one side of the start cell must be walled in this maze, or nothing was tested.
    EXPECT_GT(crossed, 0);
    EXPECT_EQ(game.m_nMoves, 0);
}

TEST(MazeGame, PressesOnTheMarkerGrabItOnAnOpenNeighbourMoveAndElsewhereDoNothing) {
    auto generated = GeneratedMaze(RingsOfSize(2), 11);
    CMaze& maze = *generated;
    const std::vector<GameCell> path = PathCells(maze);
    MazeGame game;
    game.Start(maze);

    EXPECT_FALSE(game.Press(maze, GamePoint{0, 0})); // the open centre
    EXPECT_FALSE(game.IsDragging());
    // The index needs a solution of five cells or more, which this size and seed have to provide
    // if they are ever changed. That cell is too far along the route to be reached by one press.
    EXPECT_FALSE(game.Press(maze, MazeGame::CellCentre(maze, path[4])));
    EXPECT_FALSE(game.IsDragging());
    EXPECT_EQ(game.m_nMoves, 0);

    // A press on an open neighbour moves the marker and grabs it in one go, so the same gesture
    // can continue as a drag.
    EXPECT_TRUE(game.Press(maze, MazeGame::CellCentre(maze, path[1])));
    EXPECT_TRUE(game.IsDragging());
    game.Release();
    EXPECT_EQ(game.Marker(), path[1]);
    EXPECT_EQ(game.m_nMoves, 1);

    // Giving up freezes the marker but leaves the game on show; stopping then hides it and empties
    // the trail.
    game.GiveUp();
    EXPECT_FALSE(game.Press(maze, MazeGame::CellCentre(maze, path[2])));
    EXPECT_EQ(game.Marker(), path[1]);
    EXPECT_TRUE(game.IsShown());
    game.Stop();
    EXPECT_FALSE(game.IsShown());
    EXPECT_TRUE(game.m_trail.empty());
}

TEST(MazeGame, CellAtFindsEveryCellByItsCentreAndOnlyTheGapBeyondTheWall) {
    ForMazes([](const CMaze& maze) {
        ForCells(maze, [&](GameCell cell) {
            EXPECT_EQ(MazeGame::CellAt(maze, MazeGame::CellCentre(maze, cell)), cell) << Name(cell);
        });
        const GameCell exit = MazeGame::ExitCell(maze);
        EXPECT_EQ(MazeGame::CellAt(maze, MazeGame::CellCentre(maze, exit)), exit);
        const double w = RingWidth(maze);
        // The middle of the ring beyond the outer wall: with 10 rings of width w that ring reaches
        // from 9w to 10w, and its middle is at 9.5w.
        const double outer = (maze.m_nRings - 0.5) * w;
        EXPECT_FALSE(MazeGame::CellAt(maze, GamePoint{0, 0}));
        // Just short of 2w, where the first carvable ring begins, so this is still the open
        // centre.
        EXPECT_FALSE(MazeGame::CellAt(maze, GamePoint{0, -1.9 * w}));
        EXPECT_FALSE(MazeGame::CellAt(maze, GamePoint{0, -outer})); // beyond the wall, bottom
        EXPECT_FALSE(MazeGame::CellAt(maze, GamePoint{-1, outer})); // just left of the gap
        // One unit past the outer edge of the last ring, where not even the gap has a cell.
        EXPECT_FALSE(MazeGame::CellAt(maze, GamePoint{0, maze.m_nRings * w + 1}));
    });
}

TEST(MazeGame, TheTrailOfAMoveRunsFromCentreToCentreInsideTheTwoCells) {
    ForMazes([](const CMaze& maze) {
        ForCells(maze, [&](GameCell cell) {
            for (const GameCell& next : MazeGame::OpenNeighbors(maze, cell)) {
                const std::vector<GamePoint> line = MazeGame::MoveLine(maze, cell, next);
                // Two points would be a bare straight line between the centres; the line needs at
                // least one in between.
                ASSERT_GE(line.size(), 3u);
                const GamePoint from = MazeGame::CellCentre(maze, cell);
                const GamePoint to = MazeGame::CellCentre(maze, next);
                EXPECT_NEAR(line.front().x, from.x, 1e-9);
                EXPECT_NEAR(line.front().y, from.y, 1e-9);
                EXPECT_NEAR(line.back().x, to.x, 1e-9);
                EXPECT_NEAR(line.back().y, to.y, 1e-9);
                for (const GamePoint& point : line) {
                    // A point in no cell gives an empty optional and fails as well. A dragged
                    // pointer relies on this: following the line never touches a third cell or the
                    // space outside.
                    const std::optional<GameCell> in = MazeGame::CellAt(maze, point);
                    EXPECT_TRUE(in == cell || in == next) << Name(cell) << " to " << Name(next)
                                                          << " at " << point.x << ", " << point.y;
                }
            }
        });
    });
}

} // namespace

// A hint shows the next eight cells of the way out, each an open neighbour of the one before,
// and is counted; near the exit it ends at the cell beyond the gap; without a game there is none.
TEST(MazeGame, AHintShowsTheNextCellsOfTheWayOutAndIsCounted) {
    ForMazes([](const CMaze& maze) {
        MazeGame game;
        // Asking before the start must neither give cells nor raise the count.
        EXPECT_TRUE(game.Hint(maze).empty());
        EXPECT_EQ(game.m_nHints, 0);
        game.Start(maze);
        CMaze solved = maze;
        solved.Solve();
        for (int k = 0; k + 1 < solved.m_nPathLen; ++k) {
            const std::vector<GameCell> hint = game.Hint(maze);
            // With a path of 12 cells, k = 0 leaves 11 and k = 10 leaves 1, the exit alone, so the
            // expected length shrinks near the end.
            const int left = solved.m_nPathLen - 1 - k; // cells after the marker's, exit's included
            ASSERT_EQ(static_cast<int>(hint.size()), std::min(MazeGame::HINT_CELLS, left));
            GameCell from = game.Marker();
            // Walks the hint from the marker on, so a gap or a jump between two hinted cells fails
            // here.
            for (const GameCell& cell : hint) {
                const std::vector<GameCell> open = MazeGame::OpenNeighbors(maze, from);
                ASSERT_NE(std::find(open.begin(), open.end(), cell), open.end());
                from = cell;
            }
            if (left <= MazeGame::HINT_CELLS) {
                EXPECT_EQ(hint.back(), MazeGame::ExitCell(maze));
            }
            EXPECT_EQ(game.m_nHints, k + 1);
            // The marker follows the first hinted cell, not the solver's path, so reaching the
            // solved state below shows that the hints lead out by themselves in the expected
            // number of moves.
            ASSERT_TRUE(game.MoveTo(maze, hint.front()));
        }
        EXPECT_EQ(game.m_nState, MazeGame::GAME_SOLVED);
        EXPECT_TRUE(game.Hint(maze).empty());
        // A new start also resets the hint count of the finished game.
        game.Start(maze);
        EXPECT_EQ(game.m_nHints, 0);
    });
}

// The game's pens keep their colours where they read, and turn lighter or darker where the
// view's background would swallow them.
TEST(GamePens, TrailAndMarkerStandOutFromAnyBackground) {
    const COLORREF colourTrail = TrailColor(MazeStyle{Ink::Colour, LineWeight::Normal});
    const COLORREF blackTrail = TrailColor(MazeStyle{Ink::Black, LineWeight::Normal});
    // White, greys from dark to middle, black and tinted grounds. RGB(64, 64, 255) is the very
    // colour the blue trail is expected to have on white, so a pen left unchanged would vanish
    // into it.
    const COLORREF backgrounds[] = {RGB(255, 255, 255), RGB(45, 45, 45),    RGB(53, 53, 53),
                                    RGB(0, 0, 0),       RGB(128, 128, 128), RGB(20, 20, 90),
                                    RGB(64, 64, 255),   RGB(240, 240, 200)};
    for (const COLORREF background : backgrounds) {
        for (const COLORREF pen : {colourTrail, blackTrail, GamePens::MARKER_COLOR}) {
            const COLORREF shown = ReadableOn(pen, background);
            // A COLORREF holds blue in the high byte and red in the low one, so the hex output
            // reads blue, green, red: RGB(64, 64, 255) prints as ff4040.
            EXPECT_GE(ContrastRatio(shown, background), 3.0)
                << std::hex << pen << " on " << background;
            // A pen that already reads well must come back exactly as it was; adjusting is for the
            // backgrounds that need it.
            if (ContrastRatio(pen, background) >= 3.0) {
                EXPECT_EQ(shown, pen);
            }
            // The edge is judged against the marker colour as shown, after any adjustment, because
            // that is the colour it surrounds.
            EXPECT_GE(ContrastRatio(MarkerEdgeColor(shown), shown), 4.5);
        }
    }
    EXPECT_EQ(ReadableOn(colourTrail, RGB(255, 255, 255)), RGB(64, 64, 255));
    EXPECT_EQ(ReadableOn(GamePens::MARKER_COLOR, RGB(255, 255, 255)), GamePens::MARKER_COLOR);
    EXPECT_EQ(MarkerEdgeColor(GamePens::MARKER_COLOR), GamePens::MARKER_EDGE_COLOR);
    // On a dark grey the blue trail stays blue, only lighter.
    const COLORREF onDark = ReadableOn(colourTrail, RGB(45, 45, 45));
    // More blue than red rules out a pen that was merely turned into a light grey.
    EXPECT_GT(GetBValue(onDark), GetRValue(onDark));
    EXPECT_GE(ContrastRatio(onDark, RGB(45, 45, 45)), 4.5);
}

// Wherever the route begins and ends, the game starts on its first cell (outside the start's
// gap, or on the start cell) and the arrow keys, a drag or the hints walk the solution to its
// end: out beyond the goal's gap, or into the centre.
TEST(MazeGame, EveryRouteIsPlayedFromItsStartToItsEnd) {
    // The samples span routes into the centre, across the maze and out of it, with different
    // carvings and exit places, as start and end cells are found differently for each.
    const MazeId ids[] = {
        {RingsOfSize(3), 5, Carving::HuntAndKill, 0, Route::In},
        {RingsOfSize(5), 8, Carving::Prim, 0, Route::In, ExitPlace::Farthest, 3},
        {RingsOfSize(2), 1, Carving::Wilson, 0, Route::Across},
        {RingsOfSize(6), 4, Carving::Backtracker, 30, Route::Across, ExitPlace::Farthest},
        {RingsOfSize(4), 2, Carving::HuntAndKill, 0, Route::Out, ExitPlace::Farthest, 4},
    };
    for (const MazeId& id : ids) {
        SCOPED_TRACE(FormatMazeName(id));
        auto generated = GeneratedMaze(id);
        CMaze& maze = *generated;
        std::vector<GameCell> path = PathCells(maze);
        // The solver's path stops at the last carved cell when the route ends in the centre, so
        // the final step into the centre is added to match the game's trail.
        if (maze.EndsInCentre())
            path.push_back(MazeGame::ExitCell(maze));
        EXPECT_EQ(path.front(), MazeGame::StartCell(maze));
        EXPECT_EQ(path.back(), MazeGame::ExitCell(maze));
        // Either end may lie outside the carvable rings, and the pointer still has to find it
        // there, or the drag below could not begin or finish.
        EXPECT_EQ(MazeGame::CellAt(maze, MazeGame::CellCentre(maze, path.front())), path.front());
        EXPECT_EQ(MazeGame::CellAt(maze, MazeGame::CellCentre(maze, path.back())), path.back());

        MazeGame keys;
        keys.Start(maze);
        ASSERT_EQ(keys.Marker(), path.front());
        for (std::size_t k = 0; k + 1 < path.size(); ++k) {
            const std::optional<Key> key = KeyTo(keys, maze, path[k + 1]);
            ASSERT_TRUE(key) << "no key from " << Name(path[k]) << " to " << Name(path[k + 1]);
            ASSERT_TRUE(keys.MoveToward(maze, *key));
        }
        EXPECT_EQ(keys.m_nState, MazeGame::GAME_SOLVED);
        EXPECT_EQ(keys.m_trail, path);

        MazeGame hints;
        hints.Start(maze);
        // Asks for one cell at a time and runs until the game is over. The comparison with the
        // path stops the test at the first hint that strays from the route.
        for (std::size_t k = 0; hints.IsPlaying(); ++k) {
            const std::vector<GameCell> next = hints.Hint(maze, 1);
            ASSERT_EQ(next.size(), 1u);
            ASSERT_EQ(next[0], path[k + 1]);
            ASSERT_TRUE(hints.MoveTo(maze, next[0]));
        }
        EXPECT_EQ(hints.Marker(), MazeGame::ExitCell(maze));

        MazeGame drag;
        drag.Start(maze);
        drag.Press(maze, MazeGame::CellCentre(maze, path.front()));
        // Jumps straight from centre to centre, without the points in between that the earlier
        // drag test follows, so a coarse pointer movement has to work too.
        for (std::size_t k = 1; k < path.size(); ++k)
            drag.Drag(maze, MazeGame::CellCentre(maze, path[k]));
        EXPECT_EQ(drag.m_nState, MazeGame::GAME_SOLVED);
    }
}
