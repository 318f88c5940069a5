#pragma once

#include "mazestyle.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QRegion>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class CMaze;
class QSocketNotifier;
struct SharedDistances;
class TileWorkers;
class Viewport;

// The walls layer of the view, drawn in pieces on worker threads and kept for reuse while the
// view pans, zooms and changes size. A zoomed view is put together from square tiles of device
// pixels, each known by the scale it was drawn at and its place relative to the maze centre, so
// that a tile drawn once serves wherever the view shows that part again; the tiles least
// recently used go first once the bytes would pass the budget. At Fit the walls are one picture
// of the whole maze at the client's size: the full drawing itself, as the view always drew it.
// A tile is drawn by the full drawing's rule, limited to the walls that reach it, so a zoomed
// layer put together from tiles has the pixels of a drawing of the whole maze.
// The pieces are drawn by TileWorkers from copies of what they need, and come back through a
// lock of their own; going away drops the pieces still queued and waits only for those being
// drawn.
class WallTiles {
public:
    static constexpr int TILE_SIDE = 256;
    static constexpr std::size_t DEFAULT_BUDGET = std::size_t{96} << 20;

    explicit WallTiles(std::size_t budgetBytes = DEFAULT_BUDGET);
    ~WallTiles();
    WallTiles(const WallTiles&) = delete;
    WallTiles& operator=(const WallTiles&) = delete;

    // Drops every piece and forgets the pieces being drawn: the maze, its look or the
    // background changed.
    void Clear();
    // Called on this object's thread, after a Paint that left something out, when pieces drawn
    // in the background have arrived.
    void SetReadyHandler(std::function<void()> ready) { m_ready = std::move(ready); }
    // Fills the part `area` of layer, whose pixel (0, 0) is the view's, with the walls of maze
    // as view maps them, on the background colour, from the pieces at hand. The pieces missing
    // are drawn on worker threads; with wait, Paint waits for them and leaves nothing out.
    // Returns the part of area that it left untouched for want of pieces: empty when whole.
    // The maze, style and background are copied on the first Paint after Clear.
    QRegion Paint(QImage& layer, const QRect& area, const Viewport& view, const CMaze& maze,
                  const MazeStyle& style, QColor background, bool wait = false);
    // Waits until the pieces being drawn are done and takes them in.
    void WaitForTiles();
    // Pieces are being drawn.
    bool IsBusy() const { return !m_pending.empty(); }

    // The bytes of the tiles and the Fit picture kept.
    std::size_t Bytes() const { return m_nBytes + m_whole.image.sizeInBytes(); }
    // Tiles kept, besides the Fit picture.
    std::size_t Count() const { return m_tiles.size(); }
    std::size_t Budget() const { return m_nBudget; }
    // Pieces drawn since the cache was made, for tests and figures.
    std::size_t TilesDrawn() const { return m_nDrawn; }

private:
    struct Key {
        int extent; // device pixels of the maze's square: the scale
        int x;      // tile column and row, counted from the maze centre; the client's width
        int y;      // and height for the Fit picture
        bool whole; // the Fit picture of the whole maze, not a tile
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Entry {
        QImage image;
        std::list<Key>::iterator use;
    };
    struct Whole {
        Key key{0, 0, 0, true};
        QImage image;
    };
    struct Shared; // what the workers hand back

    // The maze, style and background that pieces are drawn from: kept until Clear, and a
    // new background clears.
    void Adopt(const CMaze& maze, const MazeStyle& style, QColor background);
    static Key WholeKey(const Viewport& view);
    // The pieces that target shows as view maps it, remembered as the frame, and of those the
    // ones not at hand.
    std::vector<Key> FindMissing(const QRect& target, const Viewport& view);
    // Has the missing pieces drawn, those nearest the middle of target first; with wait, draws
    // a share of them on this thread and waits for the rest.
    void Schedule(std::vector<Key> missing, const QRect& target, const Viewport& view, bool wait);
    // Copies the frame's pieces at hand into target; returns the part left without.
    QRegion Composite(QImage& layer, const QRect& target, const Viewport& view, QColor background);
    void Request(const Key& key, const Viewport& view);
    // Takes in what the workers have finished; returns whether a piece came.
    bool Take();
    // The workers told that pieces are done: takes them in and calls the ready handler.
    void Arrived();
    void Keep(const Key& key, QImage image);
    void PaintWhole(QImage& layer, const QRect& target, QColor background);
    void CopyTile(QImage& layer, const QRect& target, const Key& key, const QImage& tile,
                  int originX, int originY);

    std::size_t m_nBudget;
    std::size_t m_nBytes = 0;
    std::size_t m_nDrawn = 0;
    std::unordered_map<Key, Entry, KeyHash> m_tiles;
    std::list<Key> m_uses; // most recent first
    std::unordered_set<Key, KeyHash>
        m_frame; // the tiles of the last Paint, kept whatever the budget
    Whole m_whole;

    // What the pieces are drawn from, copied on first use after Clear.
    std::shared_ptr<const CMaze> m_pMaze;
    MazeStyle m_style;
    QColor m_background;
    // The cells' distances that the tiles with colours share; none without colours.
    std::shared_ptr<SharedDistances> m_pDistances;

    int m_nGeneration = 0; // counts Clear calls; pieces of an older one are dropped
    std::unordered_set<Key, KeyHash> m_pending;
    std::shared_ptr<Shared> m_pShared;
    std::function<void()> m_ready;
    // The workers tell of done pieces through this event counter, read on this object's thread.
    int m_nNewsFd = -1;
    std::unique_ptr<QSocketNotifier> m_pNews;
    std::unique_ptr<TileWorkers> m_pWorkers;
};
