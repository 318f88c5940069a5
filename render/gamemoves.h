#pragma once

// What the game's moves are made of: the cells the marker stands on, points of the drawing
// space that the pointer gives, and the arrow keys.

// A cell as the maze names it: its first unit and its ring.
struct GameCell {
    int pos = 0;
    int ring = 0;
    friend bool operator==(const GameCell&, const GameCell&) = default;
};

// A point of the logical drawing space of the window: the maze centre at the origin, y upward,
// ring r between the radii r and r + 1 ring widths.
struct GamePoint {
    double x = 0;
    double y = 0;
};

// The arrow keys that move the marker (MazeGame::Key); the key searches count them in this
// order.
enum class ArrowKey { Up, Down, Left, Right };
