#include "generatedmaze.h"
#include "mazedrawing.h"

#include "mazedisplay.h"
#include "recordingdc.h"

#include "maze.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <numbers>
#include <vector>

namespace {

MazeDisplay CompletedDisplay(const CMaze& maze) {
    MazeDisplay display;
    display.ShowWholePath(maze.m_nPathLen);
    return display;
}

} // namespace

TEST(LargeMaze, OnlyMazesBeyondTwentyRingsLeaveTheClassicSquare) {
    const struct {
        int cellRings;
        int side;
        int ringWidth;
        int penScale;
    } cases[] = {{1, 700, 87, 1}, {20, 700, 15, 1}, {21, 2880, 60, 4}, {1000, 120360, 60, 4}};
    for (const auto& c : cases) {
        CMaze maze;
        maze.SetRings(c.cellRings);
        EXPECT_EQ(MazeSide(maze), c.side) << c.cellRings;
        EXPECT_EQ(RingWidth(maze), c.ringWidth) << c.cellRings;
        EXPECT_EQ(PenScale(maze), c.penScale) << c.cellRings;
    }
}

// Sorts every wall line into an arc chord (both ends on one ring's inner circle), a radial wall
// (one ring width long) or an exit jamb, and checks them against the maze: per ring the chords
// cover exactly the walled units' angle, each cell with WALL_CCW has one radial wall, every
// chord is at most two ring widths long, and everything lies inside the square.
TEST(LargeMaze, WallsMatchTheCellsWithShortChords) {
    for (const int cellRings : {21, 100, 300}) {
        SCOPED_TRACE(cellRings);
        const auto maze = SolvedMaze(cellRings, 77 + cellRings);
        RecordingDC dc;
        DrawMaze(&dc, *maze, CompletedDisplay(*maze), 0, 0);
        const int w = RingWidth(*maze);
        const int rings = maze->m_nRings;
        const double unitAngle = 2 * std::numbers::pi / maze->m_nUnits;

        std::vector<double> arcAngle(rings);
        std::vector<int> radials(rings);
        int jambs = 0;
        int pathLines = 0;
        for (const auto& line : dc.lines) {
            const double ra = std::hypot(line.from.x, line.from.y);
            const double rb = std::hypot(line.to.x, line.to.y);
            ASSERT_LE(std::max(ra, rb), (rings - 0.5) * w);
            if (line.width != 6 * LARGE_PEN_SCALE) {
                ASSERT_EQ(line.width, 3 * LARGE_PEN_SCALE);
                ++pathLines;
                continue;
            }
            const double length = std::hypot(line.to.x - line.from.x, line.to.y - line.from.y);
            if (std::fabs(ra - rb) <= 2) {
                ASSERT_LE(length, 2 * w + 2);
                const int ring = static_cast<int>(std::lround(ra / w));
                ASSERT_NEAR(ra, ring * w, 2);
                const double cross = line.from.x * line.to.y - line.from.y * line.to.x;
                const double dot = line.from.x * line.to.x + line.from.y * line.to.y;
                arcAngle[ring] += std::fabs(std::atan2(cross, dot));
            } else if (std::fabs(length - w) <= 2) {
                ++radials[static_cast<int>(std::lround(std::min(ra, rb) / w))];
            } else {
                ASSERT_NEAR(length, w / 2.0, 2);
                ++jambs;
            }
        }
        EXPECT_EQ(jambs, 2);
        EXPECT_GE(pathLines, 2 * maze->m_nPathLen - 2);
        for (int r = 0; r < rings; ++r) {
            int walledUnits = 0;
            int wallsCCW = 0;
            for (int j = 0; j < maze->m_nUnits; ++j) {
                walledUnits += maze->HasWallIn(j, r);
                wallsCCW += maze->HasWallCCW(j, r);
            }
            EXPECT_NEAR(arcAngle[r], walledUnits * unitAngle, 0.01 * walledUnits * unitAngle + 0.01)
                << "ring " << r;
            EXPECT_EQ(radials[r], wallsCCW) << "ring " << r;
        }
    }
}

namespace {

class PrinterDC : public RecordingDC {
public:
    double DeviceDpiX() const override { return 600; }
    double DeviceDpiY() const override { return 600; }
};

} // namespace

// A large maze fills the printable area's width or its height less the caption's strip; a
// classic one keeps the printed page's own mapping, whatever the paper.
TEST(LargeMaze, PrintedPageFitsTheMazeAboveItsCaption) {
    const struct {
        int cellRings;
        double width, height; // inches
        double side;          // of the maze square, inches
        double top;           // of the maze square, inches
    } cases[] = {{300, 22.89, 32.61, 22.89, 4.61}, {100, 7.77, 5.0, 4.5, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cellRings);
        CMaze maze;
        maze.SetRings(c.cellRings);
        PrinterDC dc;
        const int captionY = SetPrintedPageMapping(&dc, maze, c.width, c.height);
        const int half = MazeSide(maze) / 2;
        EXPECT_NEAR(dc.LogicalToDeviceX(-half), (c.width - c.side) / 2 * 600, 1);
        EXPECT_NEAR(dc.LogicalToDeviceX(half), (c.width + c.side) / 2 * 600, 1);
        EXPECT_NEAR(dc.LogicalToDeviceY(half), c.top * 600, 1);
        EXPECT_NEAR(dc.LogicalToDeviceY(-half), (c.top + c.side) * 600, 1);
        EXPECT_NEAR(dc.LogicalToDeviceY(captionY), (c.top + c.side + 0.25) * 600, 1);
    }

    CMaze classic;
    classic.SetRings(20);
    PrinterDC dc;
    EXPECT_EQ(SetPrintedPageMapping(&dc, classic, 33.0, 46.0), -400);
    EXPECT_EQ(dc.GetMapMode(), MM_LOENGLISH);
    EXPECT_EQ(dc.GetWindowOrg(), (CPoint{-400, 525}));
}
