#pragma once

#include "contrast.h"
#include "dc.h"
#include "gamemoves.h"
#include "mazestyle.h"

#include <optional>
#include <vector>

class CMaze;

// Colours and sizes of the game's marker and trail, in logical units.
namespace GamePens {
constexpr COLORREF MARKER_COLOR = RGB(32, 32, 160); // a filled dot, dark in every look
constexpr COLORREF MARKER_EDGE_COLOR = RGB(255, 255, 255);
constexpr double MARKER_RADIUS = 0.35; // in ring widths
constexpr double TRAIL_WIDTH = 2;      // thinner than the solution's pen, solid
} // namespace GamePens

// The trail's colour: the darker of the style's two path colours, the blue of the colour ink.
COLORREF TrailColor(const MazeStyle& style);

// Playing the maze: a marker walks from the start cell (or from outside the start's gap) through
// open passages, one cell a move, and leaves through the goal's gap or into the centre, as the
// maze's route ends. The trail is the route from the marker's first cell to the marker:
// stepping back onto the trail's previous cell takes the last step back. The game reads the
// maze it is given on every call; callers pass the maze the game was started on.
class MazeGame {
public:
    static constexpr int GAME_NONE = 0;     // no game: no marker and no trail
    static constexpr int GAME_PLAYING = 1;  // the marker moves
    static constexpr int GAME_SOLVED = 2;   // the marker left through the exit; all stays shown
    static constexpr int GAME_GIVEN_UP = 3; // the solution was asked for; all stays shown

    using Key = ArrowKey;

    // A new game on a generated maze: the marker on the start cell, no moves.
    void Start(const CMaze& maze);
    // Ends the game and removes the marker and the trail.
    void Stop();
    // Ends a game in play as given up; the marker and the trail stay.
    void GiveUp();

    bool IsPlaying() const { return m_nState == GAME_PLAYING; }
    // The marker and the trail are on show.
    bool IsShown() const { return m_nState != GAME_NONE; }

    // Moves the marker to cell when cell is an open neighbour of the marker's cell. Returns
    // whether it moved. Does nothing unless a game is in play.
    bool MoveTo(const CMaze& maze, GameCell cell);
    // Moves to the open neighbour that KeyTarget gives for key.
    bool MoveToward(const CMaze& maze, Key key);
    // The open neighbour of the marker's cell that an arrow key moves to. Each neighbour takes
    // the key nearest its direction, seen from the marker's centre, up, down, left or right the
    // screen, within 60 degrees; where two want the same key, the other takes its next key,
    // within 90 degrees, so that every neighbour has a key of its own while there are keys
    // enough. With five open neighbours, one more than there are keys, the cell the marker
    // came from last has none, so that the way on always has one. A key left over moves to the
    // nearest neighbour within 60 degrees, or nowhere.
    std::optional<GameCell> KeyTarget(const CMaze& maze, Key key) const;

    // A press of the pointer at p: on or near the marker it starts a drag; on an open
    // neighbouring cell it moves there and starts a drag. Returns whether the marker moved.
    bool Press(const CMaze& maze, GamePoint p);
    // The pointer moved to p while pressed: the marker follows it cell by cell through open
    // passages along the way from the last pointer position. Returns whether the marker moved.
    bool Drag(const CMaze& maze, GamePoint p);
    void Release() { m_bDragging = false; }
    bool IsDragging() const { return m_bDragging; }

    // The cell under p among the cells the marker may stand on: a carvable cell, the cells
    // just beyond the start's and the goal's gaps, or the centre where the route ends there.
    // None elsewhere.
    static std::optional<GameCell> CellAt(const CMaze& maze, GamePoint p);
    // The middle of the cell: its middle radius at its middle angle.
    static GamePoint CellCentre(const CMaze& maze, GameCell cell);
    // The cells the marker can step to from cell: its neighbours through open passages, within
    // the carvable rings; from the goal cell the exit cell; between the start cell and the cell
    // beyond its gap, both ways.
    static std::vector<GameCell> OpenNeighbors(const CMaze& maze, GameCell cell);
    // Where a game starts: the start cell, or the cell of the boundary ring beyond the start's
    // gap when the route begins there.
    static GameCell StartCell(const CMaze& maze);
    // Where a solved game leaves the marker: the cell of the boundary ring beyond the goal's
    // gap, or the centre, {0, 0}, drawn at the middle, when the route ends there.
    static GameCell ExitCell(const CMaze& maze);
    // The trail's line for the move between two neighbouring cells: from the centre of one
    // through the middle of the side they share to the centre of the other, following the
    // rings' curve.
    static std::vector<GamePoint> MoveLine(const CMaze& maze, GameCell from, GameCell to);
    // The marker's radius in logical units.
    static double MarkerRadius(const CMaze& maze);

    GameCell Marker() const { return m_trail.empty() ? GameCell{} : m_trail.back(); }

    // The cells a hint shows beyond the marker's.
    static constexpr int HINT_CELLS = 8;
    // A hint: the next cells of the way to the goal from the marker's cell, up to count of
    // them, with the exit cell last when it is that near. Counted in m_nHints. None, and
    // not counted, unless a game is in play.
    std::vector<GameCell> Hint(const CMaze& maze, int count = HINT_CELLS);

    int m_nState = GAME_NONE;
    std::vector<GameCell> m_trail; // StartCell first, the marker's cell last
    int m_nMoves = 0;
    int m_nHints = 0;

private:
    std::optional<GameCell> m_cameFrom; // the cell the last move left
    bool m_bDragging = false;
    GamePoint m_lastPointer;
};
