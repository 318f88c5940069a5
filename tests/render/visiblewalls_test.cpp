#include "generatedmaze.h"
#include "visiblewalls.h"

#include "mazedisplay.h"
#include "mazedrawing.h"
#include "recordingdc.h"
#include "viewport.h"

#include "maze.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

// Records the runs of joined lines that a path stroke hands over, besides every line.
class RunRecordingDC : public RecordingDC {
public:
    std::vector<std::vector<CPoint>> runs;

protected:
    void DrawRuns(const std::vector<CPoint>& points, const std::vector<std::size_t>& starts,
                  const CPen& pen) override {
        for (std::size_t i = 0; i < starts.size(); ++i) {
            const std::size_t end = i + 1 < starts.size() ? starts[i + 1] : points.size();
            runs.emplace_back(points.begin() + starts[i], points.begin() + end);
        }
        RecordingDC::DrawRuns(points, starts, pen);
    }
};

// The walls of the full drawing, as the window's walls layer has them.
RunRecordingDC fullWalls(const CMaze& maze, const Viewport& view) {
    RunRecordingDC dc;
    view.Apply(&dc);
    MazeDisplay display;
    display.NewMaze();
    DrawMaze(&dc, maze, display, 0, 0);
    return dc;
}

// A line as drawn, whichever pen object drew it.
struct Drawn {
    CPoint from, to;
    int width;
    COLORREF color;
    friend bool operator==(const Drawn&, const Drawn&) = default;
};

std::vector<Drawn> drawn(const RecordingDC& dc) {
    std::vector<Drawn> lines;
    for (const RecordingDC::Line& line : dc.lines)
        lines.push_back({line.from, line.to, line.width, line.color});
    return lines;
}

bool inside(const CDC& dc, CPoint p, DeviceRect area) {
    const double x = dc.LogicalToDeviceX(p.x), y = dc.LogicalToDeviceY(p.y);
    return x >= area.left && x < area.right && y >= area.top && y < area.bottom;
}

} // namespace

TEST(VisibleWalls, OverTheWholeViewTheyAreTheFullDrawingsWalls) {
    for (const int rings : {4, 20, 21, 60}) {
        SCOPED_TRACE(rings);
        const auto maze = GeneratedMaze(rings, 7);
        Viewport view;
        view.SetMaze(MazeSide(*maze), RingWidth(*maze));
        view.SetClient(900, 700);
        const RunRecordingDC full = fullWalls(*maze, view);
        RunRecordingDC culled;
        view.Apply(&culled);
        DrawWallsIn(&culled, *maze, MazeStyle{}, DeviceRect{0, 0, 900, 700});
        EXPECT_TRUE(drawn(culled) == drawn(full));
        EXPECT_TRUE(culled.runs == full.runs);
    }
}

// Wherever a zoomed view looks, its walls are the full drawing's walls that reach it, in the
// full drawing's order, with each run cut only where it leaves the area's reach.
TEST(VisibleWalls, AZoomedViewDrawsTheFullDrawingsLinesThatReachIt) {
    const struct {
        int rings, level;
        double x, y; // where to zoom in
    } cases[] = {{20, 2, 960, 540},  {20, 4, 300, 200},    {60, 4, 1700, 900},  {60, 7, 960, 100},
                 {300, 8, 960, 540}, {300, 10, 1200, 200}, {1000, 15, 200, 540}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rings << " rings, level " << c.level);
        const auto maze = GeneratedMaze(c.rings, 11);
        Viewport view;
        view.SetMaze(MazeSide(*maze), RingWidth(*maze));
        view.SetClient(1920, 1080);
        view.ZoomAt(c.level, c.x, c.y);
        const DeviceRect area{0, 0, 1920, 1080};
        const RunRecordingDC full = fullWalls(*maze, view);
        RunRecordingDC culled;
        view.Apply(&culled);
        DrawWallsIn(&culled, *maze, MazeStyle{}, area);
        ASSERT_FALSE(culled.lines.empty());
        EXPECT_LT(culled.lines.size(), full.lines.size());
        // A subsequence of the full drawing's lines...
        const std::vector<Drawn> fullLines = drawn(full);
        auto next = fullLines.begin();
        for (const Drawn& line : drawn(culled)) {
            next = std::find(next, fullLines.end(), line);
            ASSERT_TRUE(next != fullLines.end()) << "a line the full drawing does not draw";
            ++next;
        }
        // ... holding every line that has an end in the area.
        std::size_t reaching = 0;
        for (const RecordingDC::Line& line : full.lines)
            reaching += inside(culled, line.from, area) || inside(culled, line.to, area);
        std::size_t held = 0;
        for (const RecordingDC::Line& line : culled.lines)
            held += inside(culled, line.from, area) || inside(culled, line.to, area);
        EXPECT_EQ(held, reaching);
        // Each run of the culled drawing lies within one run of the full drawing, as a stretch
        // of it.
        std::unordered_map<std::string, std::pair<std::size_t, std::size_t>> starts;
        const auto key = [](CPoint a, CPoint b) {
            const int values[] = {a.x, a.y, b.x, b.y};
            return std::string(reinterpret_cast<const char*>(values), sizeof values);
        };
        const DeviceRect near{-1000, -1000, 2920, 2080};
        for (std::size_t i = 0; i < full.runs.size(); ++i) {
            for (std::size_t k = 0; k + 1 < full.runs[i].size(); ++k)
                if (inside(culled, full.runs[i][k], near))
                    starts.emplace(key(full.runs[i][k], full.runs[i][k + 1]), std::pair{i, k});
        }
        for (const std::vector<CPoint>& run : culled.runs) {
            const auto found = starts.find(key(run[0], run[1]));
            ASSERT_TRUE(found != starts.end());
            const auto& [index, at] = found->second;
            const std::vector<CPoint>& whole = full.runs[index];
            ASSERT_LE(at + run.size(), whole.size());
            EXPECT_TRUE(std::equal(run.begin(), run.end(), whole.begin() + at));
        }
    }
}

TEST(VisibleCells, RingsAndAnglesFollowTheArea) {
    const auto maze = GeneratedMaze(1000, 3);
    Viewport view;
    view.SetMaze(MazeSide(*maze), RingWidth(*maze));
    view.SetClient(1920, 1080);
    view.ZoomAt(15, 960, 100); // near the top of the outer rings, straight above the centre
    RecordingDC dc;
    view.Apply(&dc);
    const VisibleCells cells(*maze, dc, DeviceRect{0, 0, 1920, 1080}, 24);
    // 440 pixels above the centre at Fit, some 800 rings out; a ring is about 119 pixels, so
    // some ten rings cross the view.
    EXPECT_GT(cells.FirstRing(), 780);
    EXPECT_LE(cells.LastRing(), maze->m_nRings - 1);
    EXPECT_LT(cells.LastRing() - cells.FirstRing(), 16);
    // Straight up from the centre: a few units either side of unit 0, across the top.
    const auto ranges = cells.UnitRanges(cells.FirstRing(), 1);
    ASSERT_EQ(ranges.size(), 2u);
    EXPECT_EQ(ranges[0].first, 0);
    EXPECT_LT(ranges[0].second, 40);
    EXPECT_GT(ranges[1].first, maze->m_nUnits - 40);
    EXPECT_EQ(ranges[1].second, maze->m_nUnits);
    // Nowhere near: nothing.
    const VisibleCells none(*maze, dc, DeviceRect{0, -5000, 100, -4000}, 24);
    EXPECT_TRUE(none.IsEmpty() || none.UnitRanges(none.FirstRing(), 1).size() <= 2);
}
