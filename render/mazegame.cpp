/*
 * Plays a maze by moving a marker from cell to cell and keeping its route as a trail whose last
 * cell is the marker. Key presses, pointer presses and drags all end in MoveTo, which checks the
 * step against OpenNeighbors, updates the trail and detects the exit. Start must come before any
 * move, since moves are refused unless a game is in play. The static methods turn points into
 * cells and cells into points or curves, with angles measured clockwise from straight up.
 */
#include "mazegame.h"

#include "keytarget.h"
#include "mazegeometry.h"

#include "maze.h"
#include "polargrid.h"
#include "wayout.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The angle, in radians, that lies within half a turn of near and names the same direction.
double Unwrapped(double angle, double near) {
    // Example: with near = 6.2 and angle = 0.1 the gap is 6.1, more than half a turn, so the angle
    // becomes about 6.38. Interpolating between the two then crosses the top of the maze instead
    // of running back round it.
    while (angle - near > std::numbers::pi)
        angle -= 2 * std::numbers::pi;
    while (near - angle > std::numbers::pi)
        angle += 2 * std::numbers::pi;
    return angle;
}

struct Polar {
    double radius;
    double angle;
};

// Sine gives x and cosine gives y, so angle 0 points up and a quarter turn points right. CellAt
// reverses this with atan2(x, y), and the two must stay in step.
GamePoint ToPoint(Polar p) {
    return GamePoint{p.radius * std::sin(p.angle), p.radius * std::cos(p.angle)};
}

double Distance(GamePoint a, GamePoint b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// A cell covers m_nSpan units of its ring and is named by the first of them: with a span of 4,
// units 4 to 7 all give 4.
int FirstUnit(const CMaze& maze, GameCell cell) {
    const int span = maze.m_nSpan[cell.ring];
    return cell.pos - cell.pos % span;
}

Polar CentreOf(const CMaze& maze, GameCell cell) {
    const double w = RingWidth(maze);
    if (cell.ring < 2) {
        // The centre, on the way in from the goal cell.
        const double span = maze.m_nSpan[2];
        // The centre has radius 0, yet it keeps the goal cell's middle angle so that MoveLine runs
        // straight in without turning. The span is a double so that an odd one keeps its half
        // unit.
        return Polar{0, (maze.m_nGoalPos - maze.m_nGoalPos % maze.m_nSpan[2] + span / 2) *
                            UnitAngle(maze)};
    }
    const double span = maze.m_nSpan[cell.ring];
    return Polar{(cell.ring + 0.5) * w, (FirstUnit(maze, cell) + span / 2) * UnitAngle(maze)};
}

// Weighted by the eye's sensitivity: full blue gives about 29 and full red about 76, so blue
// counts as the darker.
double Luminance(COLORREF color) {
    return 0.299 * GetRValue(color) + 0.587 * GetGValue(color) + 0.114 * GetBValue(color);
}

} // namespace

COLORREF TrailColor(const MazeStyle& style) {
    const COLORREF a = style.PathAColor();
    const COLORREF b = style.PathBColor();
    return Luminance(a) < Luminance(b) ? a : b;
}

void MazeGame::Start(const CMaze& maze) {
    m_nState = GAME_PLAYING;
    m_trail.assign(1, StartCell(maze));
    m_nMoves = 0;
    m_nHints = 0;
    m_cameFrom.reset();
    m_bDragging = false;
}

void MazeGame::Stop() {
    m_nState = GAME_NONE;
    m_trail.clear();
    m_nMoves = 0;
    m_nHints = 0;
    m_cameFrom.reset();
    m_bDragging = false;
}

// A solved game stays solved, but a drag ends in any state.
void MazeGame::GiveUp() {
    if (m_nState == GAME_PLAYING)
        m_nState = GAME_GIVEN_UP;
    m_bDragging = false;
}

bool MazeGame::MoveTo(const CMaze& maze, GameCell cell) {
    if (!IsPlaying())
        return false;
    const std::vector<GameCell> open = OpenNeighbors(maze, Marker());
    if (std::find(open.begin(), open.end(), cell) == open.end())
        return false;
    // In a perfect maze the only cell of the trail next to the marker is the one before it;
    // cutting the trail back to any cell met again keeps it a route without loops all the same.
    m_cameFrom = Marker();
    // With a trail A, B, C, a move back to B drops C and leaves B as the marker, while a cell not
    // on the trail is appended. The marker stays the last element in both cases.
    const auto onTrail = std::find(m_trail.begin(), m_trail.end(), cell);
    if (onTrail != m_trail.end())
        m_trail.erase(onTrail + 1, m_trail.end());
    else
        m_trail.push_back(cell);
    // Steps back count as moves too, so this can exceed the trail's length.
    ++m_nMoves;
    if (cell == ExitCell(maze)) {
        m_nState = GAME_SOLVED;
        m_bDragging = false;
    }
    return true;
}

bool MazeGame::MoveToward(const CMaze& maze, Key key) {
    const std::optional<GameCell> cell = KeyTarget(maze, key);
    return cell && MoveTo(maze, *cell);
}

std::optional<GameCell> MazeGame::KeyTarget(const CMaze& maze, Key key) const {
    if (m_trail.empty())
        return std::nullopt;
    std::vector<GameCell> open = OpenNeighbors(maze, Marker());
    // This happens before the directions are built, because the index that FindKeyTarget returns
    // must refer to the same list as open.
    if (static_cast<int>(open.size()) > ARROW_KEYS && m_cameFrom)
        std::erase(open, *m_cameFrom);
    const GamePoint from = CellCentre(maze, Marker());
    std::vector<GamePoint> ways;
    ways.reserve(open.size());
    for (const GameCell& cell : open) {
        const GamePoint to = CellCentre(maze, cell);
        ways.push_back({to.x - from.x, to.y - from.y});
    }
    const std::optional<std::size_t> chosen = FindKeyTarget(ways, key);
    if (!chosen)
        return std::nullopt;
    return open[*chosen];
}

bool MazeGame::Press(const CMaze& maze, GamePoint p) {
    if (!IsPlaying())
        return false;
    const std::optional<GameCell> cell = CellAt(maze, p);
    const double nearby = 0.75 * RingWidth(maze);
    // Tested before any move, so a press within 0.75 ring widths of the marker's centre grabs the
    // marker even when the point lies in a neighbouring cell.
    if ((cell && *cell == Marker()) || Distance(p, CellCentre(maze, Marker())) <= nearby) {
        m_bDragging = true;
        m_lastPointer = p;
        return false;
    }
    if (cell && MoveTo(maze, *cell)) {
        // A move onto the exit ends the game, and then no drag begins.
        m_bDragging = IsPlaying();
        m_lastPointer = p;
        return true;
    }
    return false;
}

bool MazeGame::Drag(const CMaze& maze, GamePoint p) {
    if (!m_bDragging || !IsPlaying())
        return false;
    // Samples a fifth of a ring width apart: no cell is that narrow, so the way from the last
    // pointer position visits every cell it crosses.
    const double sampleStep = 0.2 * RingWidth(maze);
    // A pointer path 0.9 ring widths long gives 4.5, rounded up to 5 samples. The inner bound
    // avoids dividing by zero, and the outer one makes sure p itself is sampled.
    const int samples = std::max(
        1, static_cast<int>(std::ceil(Distance(m_lastPointer, p) / std::max(sampleStep, 1e-9))));
    bool moved = false;
    for (int i = 1; i <= samples && IsPlaying(); ++i) {
        const double t = static_cast<double>(i) / samples;
        const GamePoint q{m_lastPointer.x + (p.x - m_lastPointer.x) * t,
                          m_lastPointer.y + (p.y - m_lastPointer.y) * t};
        const std::optional<GameCell> cell = CellAt(maze, q);
        // MoveTo stands first in the condition so that it still runs once moved is true; the other
        // way round, a drag would stop after one cell. A sample behind a wall is refused and the
        // marker waits where it is.
        if (cell && !(*cell == Marker()))
            moved = MoveTo(maze, *cell) || moved;
    }
    m_lastPointer = p;
    return moved;
}

std::optional<GameCell> MazeGame::CellAt(const CMaze& maze, GamePoint p) {
    const double w = RingWidth(maze);
    if (w <= 0)
        return std::nullopt;
    // Ring r covers radii from r to r + 1 ring widths, so a point 3.5 widths out is in ring 3.
    // Rings 0 and 1 together form the centre.
    const int ring = static_cast<int>(std::floor(std::hypot(p.x, p.y) / w));
    if (ring < 2)
        return maze.EndsInCentre() ? std::optional<GameCell>(ExitCell(maze)) : std::nullopt;
    if (ring > maze.m_nRings - 1)
        return std::nullopt;
    // atan2 gives negative angles for the left half, so a point straight left goes from minus a
    // quarter turn to three quarters.
    double angle = std::atan2(p.x, p.y);
    if (angle < 0)
        angle += 2 * std::numbers::pi;
    // The clamp catches rounding just short of a full turn, which could otherwise give a unit one
    // past the last.
    const int unit =
        std::clamp(static_cast<int>(std::floor(angle / UnitAngle(maze))), 0, maze.m_nUnits - 1);
    const GameCell cell{unit - unit % maze.m_nSpan[ring], ring};
    // On the boundary ring only the cells beyond the two gaps can hold the marker.
    if (ring == maze.m_nRings - 1 && !(cell == ExitCell(maze)) && !(cell == StartCell(maze)))
        return std::nullopt;
    return cell;
}

GamePoint MazeGame::CellCentre(const CMaze& maze, GameCell cell) {
    return ToPoint(CentreOf(maze, cell));
}

std::vector<GameCell> MazeGame::OpenNeighbors(const CMaze& maze, GameCell cell) {
    std::vector<GameCell> open;
    const GameCell start = StartCell(maze);
    // The cell outside the start's gap has one neighbour, the start cell inside it.
    if (cell.ring == maze.m_nRings - 1 && cell == start && !(cell == ExitCell(maze))) {
        open.push_back(GameCell{maze.m_nStartPos, maze.m_nStartRing});
        return open;
    }
    // The centre and the rest of the boundary ring lead nowhere, so the exit cell has no
    // neighbours.
    if (cell.ring < 2 || cell.ring > maze.m_nRings - 2)
        return open;
    const int first = FirstUnit(maze, cell);
    PolarGrid::Place places[5];
    const int n = PolarGrid::PassagesAt(maze, first, cell.ring, places);
    // The goal cell leads on to the game's end, and the start cell back out of its gap: through
    // a gap outward by DIR_OUT_CCW, to the centre inward, in the directions' order.
    const bool goal = first == maze.m_nGoalPos && cell.ring == maze.m_nGoalRing;
    const bool back =
        !maze.StartsInCentre() && first == maze.m_nStartPos && cell.ring == maze.m_nStartRing;
    std::vector<GameCell> outward;
    if (goal && !maze.EndsInCentre())
        outward.push_back(ExitCell(maze));
    if (back && !(start == ExitCell(maze)))
        outward.push_back(start);
    bool outwardDone = outward.empty();
    for (int k = 0; k < n; ++k) {
        // The outward cells go in before the first passage whose direction comes after
        // DIR_OUT_CCW. If there is no such passage, they are added after the loop.
        if (!outwardDone && places[k].dir > CMaze::DIR_OUT_CCW) {
            open.insert(open.end(), outward.begin(), outward.end());
            outwardDone = true;
        }
        open.push_back(GameCell{places[k].pos, places[k].ring});
    }
    if (!outwardDone)
        open.insert(open.end(), outward.begin(), outward.end());
    if (goal && maze.EndsInCentre())
        open.push_back(ExitCell(maze));
    return open;
}

GameCell MazeGame::StartCell(const CMaze& maze) {
    if (maze.StartsInCentre())
        return GameCell{maze.m_nStartPos, maze.m_nStartRing};
    return GameCell{maze.m_nStartPos, maze.m_nRings - 1};
}

GameCell MazeGame::ExitCell(const CMaze& maze) {
    if (maze.EndsInCentre())
        return GameCell{0, 0};
    return GameCell{maze.m_nGoalPos, maze.m_nRings - 1};
}

// Builds the line in polar form from two pieces, centre to port and port to centre, where the port
// is the middle of the shared side. Both later angles are unwrapped against the start so that
// neither piece goes the long way round.
std::vector<GamePoint> MazeGame::MoveLine(const CMaze& maze, GameCell from, GameCell to) {
    const double w = RingWidth(maze);
    const double unit = UnitAngle(maze);
    const Polar start = CentreOf(maze, from);
    Polar end = CentreOf(maze, to);
    end.angle = Unwrapped(end.angle, start.angle);

    Polar port;
    if (from.ring == to.ring) {
        // The radial side they share: from's clockwise side when to lies clockwise, else its
        // counter-clockwise side.
        const int first = FirstUnit(maze, from);
        int pos = first;
        int ring = from.ring;
        maze.Step(pos, ring, CMaze::DIR_CW);
        // A cell with first unit 4 and span 4 has its clockwise side at unit 8 and its other side
        // at unit 4.
        const int side = GameCell{pos, ring} == to ? first + maze.m_nSpan[from.ring] : first;
        port = Polar{start.radius, Unwrapped(side * unit, start.angle)};
    } else {
        // A passage between two rings spans the whole inner side of the outer cell.
        const GameCell outer = from.ring > to.ring ? from : to;
        const Polar middle = CentreOf(maze, outer);
        // The outer cell's inner side lies at its ring number times the width: between rings 4 and
        // 5 the port is at 5 widths, midway between centres at 4.5 and 5.5.
        port = Polar{outer.ring * w, Unwrapped(middle.angle, start.angle)};
    }

    std::vector<GamePoint> points{ToPoint(start)};
    for (const auto& [a, b] : {std::pair{start, port}, std::pair{port, end}}) {
        // Pieces no longer than a fifth of a ring width along the curve.
        const double arc = std::abs(b.angle - a.angle) * std::max(a.radius, b.radius);
        // The arc is measured at the larger radius, so no piece exceeds the limit. A purely radial
        // piece has arc 0 and becomes one straight line.
        const int pieces = std::max(1, static_cast<int>(std::ceil(arc / (0.2 * w))));
        for (int i = 1; i <= pieces; ++i) {
            const double t = static_cast<double>(i) / pieces;
            points.push_back(ToPoint(
                Polar{a.radius + (b.radius - a.radius) * t, a.angle + (b.angle - a.angle) * t}));
        }
    }
    return points;
}

double MazeGame::MarkerRadius(const CMaze& maze) {
    return GamePens::MARKER_RADIUS * RingWidth(maze);
}

std::vector<GameCell> MazeGame::Hint(const CMaze& maze, int count) {
    if (!IsPlaying())
        return {};
    const GameCell marker = Marker();
    const std::vector<PathStep> way = WayOut(maze, marker.pos, marker.ring);
    std::vector<GameCell> cells;
    // Starts at 1 to leave out the way's first entry. With count 8, a way of 9 entries fills the
    // hint and leaves no room for the centre, while a way of 5 gives 4 cells and then the centre.
    for (std::size_t i = 1; i < way.size() && static_cast<int>(cells.size()) < count; ++i)
        cells.push_back(GameCell{way[i].pos, way[i].ring});
    if (!way.empty() && maze.EndsInCentre() && static_cast<int>(cells.size()) < count)
        cells.push_back(ExitCell(maze));
    // An empty way still counts as a hint, since only a game not in play returns earlier.
    ++m_nHints;
    return cells;
}
