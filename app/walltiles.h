#pragma once

#include "mazestyle.h"

#include <QColor>
#include <QImage>
#include <QRect>

#include <cstddef>
#include <cstdint>
#include <list>
#include <unordered_map>

class CMaze;
class Viewport;

// The walls layer of the view in square tiles of device pixels, kept for reuse while the view
// pans and zooms: a tile is known by the scale it was drawn at and its place relative to the
// maze centre, so a tile drawn once serves wherever the view shows that part again. The tiles
// least recently used go first once the bytes would pass the budget. Each tile is drawn by the
// full drawing's rule, limited to the walls that reach it, so a layer put together from tiles
// has the pixels of a drawing of the whole maze.
class WallTiles {
public:
    static constexpr int TILE_SIDE = 256;
    static constexpr std::size_t DEFAULT_BUDGET = std::size_t{96} << 20;

    explicit WallTiles(std::size_t budgetBytes = DEFAULT_BUDGET);

    // Drops every tile: the maze, its look or the background changed.
    void Clear();
    // Fills the part `area` of layer, whose pixel (0, 0) is the view's, with the walls of maze
    // as view maps them, on the background colour.
    void Paint(QImage& layer, const QRect& area, const Viewport& view, const CMaze& maze,
               const MazeStyle& style, QColor background);

    std::size_t Bytes() const { return m_nBytes; }
    std::size_t Count() const { return m_tiles.size(); }
    std::size_t Budget() const { return m_nBudget; }
    // Tiles drawn since the cache was made, for tests and figures.
    std::size_t TilesDrawn() const { return m_nDrawn; }

private:
    struct Key {
        int extent; // device pixels of the maze's square: the scale
        int x;      // tile column and row, counted from the maze centre
        int y;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Entry {
        QImage image;
        std::list<Key>::iterator use;
    };

    const QImage& Tile(const Key& key, const Viewport& view, const CMaze& maze,
                       const MazeStyle& style, QColor background);

    std::size_t m_nBudget;
    std::size_t m_nBytes = 0;
    std::size_t m_nDrawn = 0;
    std::unordered_map<Key, Entry, KeyHash> m_tiles;
    std::list<Key> m_uses; // most recent first
};
