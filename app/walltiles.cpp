#include "walltiles.h"

#include "celldistances.h"
#include "mazedrawing.h"
#include "qtdc.h"
#include "tileworkers.h"
#include "viewport.h"
#include "visiblewalls.h"

#include "maze.h"

#include <QPainter>
#include <QSocketNotifier>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <functional>
#include <mutex>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include <sys/eventfd.h>
#include <unistd.h>

namespace {

constexpr int kSide = WallTiles::TILE_SIDE;
constexpr int kMargin = 64;
// The tile that holds a coordinate, counted from the maze centre, rounding down.
int tileOf(int coordinate) {
    return coordinate >= 0 ? coordinate / kSide : -((-coordinate + kSide - 1) / kSide);
}

std::size_t tileBytes() {
    return std::size_t{kSide} * kSide * 4;
}

// A surface that stops drawing once the pieces it draws for are given up: the maze or its look
// changed, or the tiles are going away. What it drew is then thrown away.
class AbandonableDC : public QtDC {
public:
    AbandonableDC(QPainter* painter, const std::atomic<int>* live, int generation)
        : QtDC(painter), m_pLive(live), m_nGeneration(generation) {}

    void FillPolygon(const CPoint* points, std::size_t count, COLORREF color) override {
        if (!Abandoned())
            QtDC::FillPolygon(points, count, color);
    }

protected:
    void DrawLine(CPoint from, CPoint to, const CPen& pen) override {
        if (!Abandoned())
            QtDC::DrawLine(from, to, pen);
    }
    void DrawRuns(const std::vector<CPoint>& points, const std::vector<std::size_t>& starts,
                  const CPen& pen) override {
        if (!Abandoned())
            QtDC::DrawRuns(points, starts, pen);
    }

private:
    bool Abandoned() const {
        return m_pLive && m_pLive->load(std::memory_order_relaxed) != m_nGeneration;
    }

    const std::atomic<int>* m_pLive;
    int m_nGeneration;
};

} // namespace

// The distances of every cell from the start, for the cell colours: a walk over the whole maze,
// made once by the first tile that needs it and shared by the others, where each tile would
// otherwise walk the whole maze for the few cells it shows.
struct SharedDistances {
    std::once_flag once;
    std::optional<CellDistances> value;

    const CellDistances& Of(const CMaze& maze) {
        std::call_once(once, [&] { value.emplace(maze); });
        return *value;
    }
};

namespace {

// What a piece is drawn from, and whether it is still wanted while it is drawn: pieces of
// generation are given up once *live holds another; without live, never. Tiles with colours
// take the distances from distances, when given.
struct PieceSource {
    const CMaze& maze;
    const MazeStyle& style;
    QColor background;
    const std::atomic<int>* live = nullptr;
    int generation = 0;
    SharedDistances* distances = nullptr;
};

// Tile (x, y) of the view's scale.
QImage drawTile(int x, int y, const Viewport& view, const PieceSource& from) {
    // Drawn with a margin all round: lines thinner than a pixel are drawn by a stroker that
    // clips them at the picture's edge, and a clipped line does not always come out as the
    // whole one does; within the margin every line that reaches the tile lies whole.
    QImage framed(kSide + 2 * kMargin, kSide + 2 * kMargin, QImage::Format_RGB32);
    framed.fill(from.background);
    {
        QPainter painter(&framed);
        AbandonableDC dc(&painter, from.live, from.generation);
        // The tile's top-left pixel is (x, y) tiles from the centre's pixel.
        view.ApplyAt(&dc, CPoint{kMargin - x * kSide, kMargin - y * kSide});
        DrawWallsIn(&dc, from.maze, from.style,
                    DeviceRect{kMargin, kMargin, kMargin + kSide, kMargin + kSide},
                    from.distances ? &from.distances->Of(from.maze) : nullptr);
    }
    return framed.copy(kMargin, kMargin, kSide, kSide);
}

// The walls of the whole maze at Fit, drawn as the full drawing puts them on the view. On a
// picture of the client's own size: where walls are thinner than a pixel, a line that runs past
// the picture's edge is clipped by the stroker and does not always come out as a whole one, so
// a larger picture would not always give the same pixels.
QImage drawWhole(const Viewport& view, const PieceSource& from) {
    QImage image(view.ClientWidth(), view.ClientHeight(), QImage::Format_RGB32);
    image.fill(from.background);
    QPainter painter(&image);
    AbandonableDC dc(&painter, from.live, from.generation);
    view.Apply(&dc);
    DrawMazeWalls(&dc, from.maze, from.style);
    return image;
}

} // namespace

struct WallTiles::Shared {
    struct Done {
        Key key;
        int generation;
        QImage image; // null when the piece was no longer wanted
    };
    std::mutex mutex;
    std::vector<Done> done;
    std::unordered_set<Key, KeyHash> wanted;
    // The generation whose pieces are wanted, read by the pieces being drawn without the lock;
    // none once the tiles are going away.
    std::atomic<int> generation = 0;
    int newsFd = -1;     // written to once pieces are done
    bool posted = false; // news of done pieces is on its way

    // Tells this object's thread that pieces are done, unless it has been told already; with
    // the lock held.
    void Post() {
        if (posted || newsFd < 0)
            return;
        posted = true;
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = write(newsFd, &one, sizeof one);
    }
};

std::size_t WallTiles::KeyHash::operator()(const Key& key) const {
    const std::uint64_t a = static_cast<std::uint32_t>(key.extent);
    const std::uint64_t b = static_cast<std::uint32_t>(key.x);
    const std::uint64_t c = static_cast<std::uint32_t>(key.y);
    return std::hash<std::uint64_t>()(a * 0x9E3779B97F4A7C15ull ^ (b << 21) ^ (c << 42) ^ c ^
                                      (key.whole ? 0x5555 : 0));
}

WallTiles::WallTiles(std::size_t budgetBytes)
    : m_nBudget(budgetBytes), m_pShared(std::make_shared<Shared>()),
      m_nNewsFd(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)),
      // One core stays with the thread that paints, so that a frame is not kept waiting by the
      // pieces drawn for the frames after it.
      m_pWorkers(std::make_unique<TileWorkers>(QThread::idealThreadCount() - 1)) {
    m_pShared->newsFd = m_nNewsFd;
    if (m_nNewsFd >= 0) {
        m_pNews = std::make_unique<QSocketNotifier>(m_nNewsFd, QSocketNotifier::Read);
        QObject::connect(m_pNews.get(), &QSocketNotifier::activated, [this] { Arrived(); });
    }
}

WallTiles::~WallTiles() {
    // Queued pieces are dropped unseen; those being drawn stop drawing and are waited for.
    m_pShared->generation = -1;
    m_pWorkers.reset();
    m_pNews.reset();
    if (m_nNewsFd >= 0)
        close(m_nNewsFd);
}

void WallTiles::Clear() {
    m_tiles.clear();
    m_uses.clear();
    m_frame.clear();
    m_nBytes = 0;
    m_whole = Whole{};
    m_pMaze.reset();
    m_pDistances.reset();
    ++m_nGeneration;
    m_pending.clear();
    m_pWorkers->DropQueued();
    const std::lock_guard lock(m_pShared->mutex);
    m_pShared->generation = m_nGeneration;
    m_pShared->wanted.clear();
    m_pShared->done.clear();
}

void WallTiles::Request(const Key& key, const Viewport& view) {
    if (!m_pending.insert(key).second)
        return;
    m_pWorkers->Start([key, view, maze = m_pMaze, style = m_style, background = m_background,
                       generation = m_nGeneration, shared = m_pShared, distances = m_pDistances] {
        {
            const std::lock_guard lock(shared->mutex);
            if (generation != shared->generation)
                return;
            if (!shared->wanted.contains(key)) {
                // Told as well, so that the piece is no longer counted as being drawn.
                shared->done.push_back({key, generation, QImage()});
                shared->Post();
                return;
            }
        }
        const PieceSource from{*maze,      style,          background, &shared->generation,
                               generation, distances.get()};
        QImage image = key.whole ? drawWhole(view, from) : drawTile(key.x, key.y, view, from);
        const std::lock_guard lock(shared->mutex);
        if (generation != shared->generation)
            return;
        shared->done.push_back({key, generation, std::move(image)});
        shared->Post();
    });
}

void WallTiles::Arrived() {
    std::uint64_t count = 0;
    [[maybe_unused]] const ssize_t read = ::read(m_nNewsFd, &count, sizeof count);
    if (Take() && m_ready)
        m_ready();
}

bool WallTiles::Take() {
    std::vector<Shared::Done> done;
    {
        const std::lock_guard lock(m_pShared->mutex);
        done.swap(m_pShared->done);
        m_pShared->posted = false;
    }
    bool took = false;
    for (Shared::Done& piece : done) {
        if (piece.generation != m_nGeneration)
            continue;
        m_pending.erase(piece.key);
        if (piece.image.isNull())
            continue;
        took = true;
        ++m_nDrawn;
        if (piece.key.whole)
            m_whole = Whole{piece.key, std::move(piece.image)};
        else
            Keep(piece.key, std::move(piece.image));
    }
    return took;
}

void WallTiles::Keep(const Key& key, QImage image) {
    if (auto found = m_tiles.find(key); found != m_tiles.end()) {
        found->second.image = std::move(image);
        return;
    }
    // The least recently used go, but not those of the frame being put together.
    for (auto it = m_uses.end(); m_nBytes + tileBytes() > m_nBudget && it != m_uses.begin();) {
        --it;
        if (m_frame.contains(*it))
            continue;
        m_tiles.erase(*it);
        it = m_uses.erase(it);
        m_nBytes -= tileBytes();
    }
    m_uses.push_front(key);
    m_nBytes += tileBytes();
    Entry& entry = m_tiles[key];
    entry.image = std::move(image);
    entry.use = m_uses.begin();
}

void WallTiles::WaitForTiles() {
    m_pWorkers->WaitForDone();
    Take();
}

void WallTiles::CopyTile(QImage& layer, const QRect& target, const Key& key, const QImage& tile,
                         int originX, int originY) {
    // The part of the tile inside the area, in the tile's pixels.
    const QRect inTile =
        QRect(key.x * kSide + originX, key.y * kSide + originY, kSide, kSide) & target;
    const int fromX = inTile.left() - (key.x * kSide + originX);
    const int fromY = inTile.top() - (key.y * kSide + originY);
    for (int row = 0; row < inTile.height(); ++row) {
        std::memcpy(layer.scanLine(inTile.top() + row) + std::size_t(inTile.left()) * 4,
                    tile.constScanLine(fromY + row) + std::size_t(fromX) * 4,
                    std::size_t(inTile.width()) * 4);
    }
}

void WallTiles::PaintWhole(QImage& layer, const QRect& target, QColor background) {
    const QRect placed = m_whole.image.rect();
    const QRect inside = placed & target;
    if (inside != target) {
        QPainter painter(&layer);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.setClipRegion(QRegion(target).subtracted(inside));
        painter.fillRect(target, background);
    }
    for (int row = inside.top(); row <= inside.bottom(); ++row) {
        std::memcpy(layer.scanLine(row) + std::size_t(inside.left()) * 4,
                    m_whole.image.constScanLine(row - placed.top()) +
                        std::size_t(inside.left() - placed.left()) * 4,
                    std::size_t(inside.width()) * 4);
    }
}

QRegion WallTiles::Paint(QImage& layer, const QRect& area, const Viewport& view, const CMaze& maze,
                         const MazeStyle& style, QColor background, bool wait) {
    Take();
    Adopt(maze, style, background);
    const QRect target = area & layer.rect();
    if (target.isEmpty())
        return {};
    Schedule(FindMissing(target, view), target, view, wait);
    return Composite(layer, target, view, background);
}

void WallTiles::Adopt(const CMaze& maze, const MazeStyle& style, QColor background) {
    if (m_pMaze && background != m_background)
        Clear();
    if (m_pMaze)
        return;
    m_pMaze = std::make_shared<const CMaze>(maze);
    m_style = style;
    m_background = background;
    if (style.CellPalette())
        m_pDistances = std::make_shared<SharedDistances>();
}

WallTiles::Key WallTiles::WholeKey(const Viewport& view) {
    return Key{view.Extent(), view.ClientWidth(), view.ClientHeight(), true};
}

std::vector<WallTiles::Key> WallTiles::FindMissing(const QRect& target, const Viewport& view) {
    std::vector<Key> missing;
    m_frame.clear();
    if (view.IsFit()) {
        if (!(m_whole.key == WholeKey(view)))
            missing.push_back(WholeKey(view));
        return missing;
    }
    const int extent = view.Extent();
    const CPoint origin = view.Origin();
    // The area in pixels from the maze centre.
    const int left = target.left() - origin.x;
    const int top = target.top() - origin.y;
    const int right = target.right() - origin.x;
    const int bottom = target.bottom() - origin.y;
    for (int ty = tileOf(top); ty <= tileOf(bottom); ++ty) {
        for (int tx = tileOf(left); tx <= tileOf(right); ++tx) {
            const Key key{extent, tx, ty, false};
            m_frame.insert(key);
            if (!m_tiles.contains(key))
                missing.push_back(key);
        }
    }
    return missing;
}

void WallTiles::Schedule(std::vector<Key> missing, const QRect& target, const Viewport& view,
                         bool wait) {
    {
        const std::lock_guard lock(m_pShared->mutex);
        m_pShared->wanted = std::unordered_set<Key, KeyHash>(missing.begin(), missing.end());
    }
    if (missing.empty())
        return;
    // The middle of the area first.
    const double middleX = (target.center().x() - view.Origin().x) / double(kSide) - 0.5;
    const double middleY = (target.center().y() - view.Origin().y) / double(kSide) - 0.5;
    const auto distance = [&](const Key& key) {
        return std::hypot(key.x - middleX, key.y - middleY);
    };
    std::sort(missing.begin(), missing.end(), [&](const Key& a, const Key& b) {
        return std::tuple(distance(a), a.y, a.x) < std::tuple(distance(b), b.y, b.x);
    });
    // Waiting, this thread draws its share of the pieces besides the workers.
    const std::size_t threads = std::size_t(m_pWorkers->ThreadCount()) + 1;
    std::vector<Key> here;
    for (std::size_t i = 0; i < missing.size(); ++i) {
        const Key& key = missing[i];
        if (wait && i % threads == 0 && !m_pending.contains(key))
            here.push_back(key);
        else
            Request(key, view);
    }
    const PieceSource from{*m_pMaze, m_style, m_background, nullptr, 0, m_pDistances.get()};
    for (const Key& key : here) {
        ++m_nDrawn;
        if (key.whole)
            m_whole = Whole{key, drawWhole(view, from)};
        else
            Keep(key, drawTile(key.x, key.y, view, from));
    }
    if (wait)
        WaitForTiles();
}

QRegion WallTiles::Composite(QImage& layer, const QRect& target, const Viewport& view,
                             QColor background) {
    if (view.IsFit()) {
        if (!(m_whole.key == WholeKey(view)))
            return QRegion(target);
        PaintWhole(layer, target, background);
        return {};
    }
    QRegion left;
    const CPoint origin = view.Origin();
    for (const Key& key : m_frame) {
        const auto found = m_tiles.find(key);
        if (found == m_tiles.end()) {
            left +=
                QRect(key.x * kSide + origin.x, key.y * kSide + origin.y, kSide, kSide) & target;
            continue;
        }
        m_uses.splice(m_uses.begin(), m_uses, found->second.use);
        CopyTile(layer, target, key, found->second.image, origin.x, origin.y);
    }
    return left;
}
