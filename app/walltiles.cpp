#include "walltiles.h"

#include "qtdc.h"
#include "viewport.h"
#include "visiblewalls.h"

#include <QPainter>

#include <cstring>
#include <functional>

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

} // namespace

std::size_t WallTiles::KeyHash::operator()(const Key& key) const {
    const std::uint64_t a = static_cast<std::uint32_t>(key.extent);
    const std::uint64_t b = static_cast<std::uint32_t>(key.x);
    const std::uint64_t c = static_cast<std::uint32_t>(key.y);
    return std::hash<std::uint64_t>()(a * 0x9E3779B97F4A7C15ull ^ (b << 21) ^ (c << 42) ^ c);
}

WallTiles::WallTiles(std::size_t budgetBytes) : m_nBudget(budgetBytes) {}

void WallTiles::Clear() {
    m_tiles.clear();
    m_uses.clear();
    m_nBytes = 0;
}

const QImage& WallTiles::Tile(const Key& key, const Viewport& view, const CMaze& maze,
                              const MazeStyle& style, QColor background) {
    if (auto found = m_tiles.find(key); found != m_tiles.end()) {
        m_uses.splice(m_uses.begin(), m_uses, found->second.use);
        return found->second.image;
    }
    while (!m_uses.empty() && m_nBytes + tileBytes() > m_nBudget) {
        m_tiles.erase(m_uses.back());
        m_uses.pop_back();
        m_nBytes -= tileBytes();
    }
    // Drawn with a margin all round: lines thinner than a pixel are drawn by a stroker that
    // clips them at the picture's edge, and a clipped line does not always come out as the
    // whole one does; within the margin every line that reaches the tile lies whole.
    QImage framed(kSide + 2 * kMargin, kSide + 2 * kMargin, QImage::Format_RGB32);
    framed.fill(background);
    {
        QPainter painter(&framed);
        QtDC dc(&painter);
        // The tile's top-left pixel is (x, y) tiles from the centre's pixel.
        view.ApplyAt(&dc, CPoint{kMargin - key.x * kSide, kMargin - key.y * kSide});
        DrawWallsIn(&dc, maze, style,
                    DeviceRect{kMargin, kMargin, kMargin + kSide, kMargin + kSide});
    }
    QImage image = framed.copy(kMargin, kMargin, kSide, kSide);
    ++m_nDrawn;
    m_uses.push_front(key);
    m_nBytes += tileBytes();
    Entry& entry = m_tiles[key];
    entry.image = std::move(image);
    entry.use = m_uses.begin();
    return entry.image;
}

void WallTiles::Paint(QImage& layer, const QRect& area, const Viewport& view, const CMaze& maze,
                      const MazeStyle& style, QColor background) {
    const QRect target = area & layer.rect();
    if (target.isEmpty())
        return;
    const CPoint origin = view.Origin();
    const int extent = view.Extent();
    // The area in pixels from the maze centre.
    const int left = target.left() - origin.x;
    const int top = target.top() - origin.y;
    const int right = target.right() - origin.x;
    const int bottom = target.bottom() - origin.y;
    for (int ty = tileOf(top); ty <= tileOf(bottom); ++ty) {
        for (int tx = tileOf(left); tx <= tileOf(right); ++tx) {
            const QImage& tile = Tile(Key{extent, tx, ty}, view, maze, style, background);
            // The part of the tile inside the area, in the tile's pixels.
            const QRect inTile =
                QRect(tx * kSide + origin.x, ty * kSide + origin.y, kSide, kSide) & target;
            const int fromX = inTile.left() - (tx * kSide + origin.x);
            const int fromY = inTile.top() - (ty * kSide + origin.y);
            for (int row = 0; row < inTile.height(); ++row) {
                std::memcpy(layer.scanLine(inTile.top() + row) + std::size_t(inTile.left()) * 4,
                            tile.constScanLine(fromY + row) + std::size_t(fromX) * 4,
                            std::size_t(inTile.width()) * 4);
            }
        }
    }
}
