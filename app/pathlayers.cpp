#include "pathlayers.h"

#include "maze.h"
#include "mazedisplay.h"
#include "mazedrawing.h"
#include "mazestyle.h"
#include "qtdc.h"
#include "stepboundsdc.h"
#include "viewport.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// A layer's buffer keeps up to this much beyond twice what the layer needs.
constexpr std::size_t kKeptLayerBytes = std::size_t{4} << 20;

// An image over store's bytes. The pixels live in a buffer that grows, so that dragging the
// window larger does not fault in fresh memory pages for every paint; once it holds more than
// twice what the layer needs, it is given back and made anew at the layer's size.
QImage layerImage(std::vector<uchar>& store, QSize size, QImage::Format format) {
    const qsizetype bytesPerLine = qsizetype(size.width()) * 4;
    const std::size_t bytes = static_cast<std::size_t>(bytesPerLine * size.height());
    if (store.size() > 2 * bytes + kKeptLayerBytes)
        std::vector<uchar>().swap(store);
    if (store.size() < bytes)
        store.resize(bytes);
    return QImage(store.data(), size.width(), size.height(), bytesPerLine, format);
}

} // namespace

PathLayers::PathLayers(const CMaze& maze, const MazeDisplay& display, const MazeStyle& style)
    : m_maze(maze), m_display(display), m_style(style) {
    m_tiles.SetReadyHandler([this] {
        if (m_bWallsComplete)
            return;
        m_bWallsStale = true;
        if (m_wallsReady)
            m_wallsReady();
    });
}

void PathLayers::SetView(const Viewport& view) {
    m_view = view;
    InvalidateMapping();
}

void PathLayers::Invalidate() {
    InvalidateMapping();
    m_tiles.Clear();
    m_drawn.valid = false;
}

void PathLayers::WaitForTiles() {
    m_tiles.WaitForTiles();
    if (!m_bWallsComplete)
        m_bWallsStale = true;
}

void PathLayers::InvalidateMapping() {
    m_bValid = false;
    m_stepBounds.clear();
}

void PathLayers::Ensure(QSize size, const QColor& background) {
    if (m_bValid && m_walls.size() == size) {
        if (m_bWallsStale)
            ComposeWalls(size, background);
        return;
    }
    m_stepBounds.clear();
    // The scratch layer is made again, at the new size, by the next erase.
    m_scratch = QImage();
    if (m_scratchStore.size() >
        2 * static_cast<std::size_t>(size.width()) * size.height() * 4 + kKeptLayerBytes)
        std::vector<uchar>().swap(m_scratchStore);
    ComposeWalls(size, background);
    m_path = layerImage(m_pathStore, size, QImage::Format_ARGB32_Premultiplied);
    m_path.fill(Qt::transparent);
    m_bValid = true;
    m_nLastStep = m_display.LastShownStep(m_maze.m_nPathLen);
    // The steps that reach the layer; the others leave no pixel on it. At Fit the whole square,
    // and so every step, lies on the layer: their boxes are measured when a tick needs them.
    std::vector<int> shown;
    const QRect layer = m_path.rect();
    for (int k = 0; k <= m_nLastStep; ++k) {
        if (m_view.IsFit() || StepBounds(k).intersects(layer))
            shown.push_back(k);
    }
    DrawSteps(&m_path, shown);
}

void PathLayers::ComposeWalls(QSize size, const QColor& background) {
    m_bWallsStale = false;
    m_bWallsComplete = true;
    const Viewport& view = m_view;
    // The layer before stays as it was, in the other buffer, to be shown where pieces are
    // missing.
    std::swap(m_wallsStore, m_backStore);
    const QImage before = m_walls;
    const Drawn drawn = m_drawn;
    m_walls = layerImage(m_wallsStore, size, QImage::Format_RGB32);
    if (!m_display.m_bShown) {
        m_walls.fill(background);
    } else {
        const bool canWait = !drawn.valid || drawn.background != background || before.isNull();
        const QRegion left =
            m_tiles.Paint(m_walls, m_walls.rect(), view, m_maze, m_style, background, canWait);
        m_bWallsComplete = left.isEmpty();
        if (!left.isEmpty()) {
            const double scale = static_cast<double>(view.Extent()) / drawn.extent;
            const QRectF placed(view.Origin().x - drawn.origin.x * scale,
                                view.Origin().y - drawn.origin.y * scale, before.width() * scale,
                                before.height() * scale);
            // Every pixel wholly inside the picture before is drawn over; only the rest needs
            // the background first.
            const QRect covered(QPoint(static_cast<int>(std::ceil(placed.left())),
                                       static_cast<int>(std::ceil(placed.top()))),
                                QPoint(static_cast<int>(std::floor(placed.right())) - 1,
                                       static_cast<int>(std::floor(placed.bottom())) - 1));
            QPainter painter(&m_walls);
            painter.setClipRegion(left.subtracted(QRegion(covered)));
            painter.fillRect(m_walls.rect(), background);
            painter.setClipRegion(left);
            painter.drawImage(placed, before);
        }
    }
    m_drawn = Drawn{true, view.Extent(), view.Origin(), background};
    const std::size_t bytes = static_cast<std::size_t>(size.width()) * size.height() * 4;
    if (m_backStore.size() > 2 * bytes + kKeptLayerBytes)
        std::vector<uchar>().swap(m_backStore);
}

void PathLayers::DrawSteps(QImage* image, const std::vector<int>& steps) {
    if (steps.empty())
        return;
    QPainter painter(image);
    QtDC dc(&painter);
    m_view.Apply(&dc);
    const int width = m_style.PathWidth() * PenScale(m_maze);
    CPen penA(PS_SOLID, width, m_style.PathAColor());
    CPen penB(PS_SOLID, width, m_style.PathBColor());
    const double ringWidth = RingWidth(m_maze);
    const double unitAngle = UnitAngle(m_maze);
    for (const int k : steps)
        DrawStep(m_maze, k, &dc, ringWidth, unitAngle, &penA, &penB);
}

QRect PathLayers::DrawStepsTo(int k) {
    QRect box;
    std::vector<int> steps;
    const QRect layer = m_path.rect();
    for (int j = m_nLastStep + 1; j <= k; ++j) {
        if (!StepBounds(j).intersects(layer))
            continue;
        box |= StepBounds(j);
        steps.push_back(j);
    }
    DrawSteps(&m_path, steps);
    m_nLastStep = std::max(m_nLastStep, k);
    return box;
}

QRect PathLayers::EraseStep(int k) {
    // The steps that stay and cross the erased step's box are drawn whole onto a scratch
    // layer of the same size and position, then the box is copied into the path layer. Drawn
    // clipped to the box, or shifted to another origin, thin antialiased lines would not
    // always come out exactly as in a fresh drawing.
    const QRect box = StepBounds(k);
    m_nLastStep = std::min(m_nLastStep, k - 1);
    std::vector<int> crossing;
    QRect area = box;
    for (int j = 0; j <= m_nLastStep; ++j) {
        if (StepBounds(j).intersects(box)) {
            crossing.push_back(j);
            area |= StepBounds(j);
        }
    }
    if (m_scratch.size() != m_path.size())
        m_scratch = layerImage(m_scratchStore, m_path.size(), QImage::Format_ARGB32_Premultiplied);
    {
        QPainter clear(&m_scratch);
        clear.setCompositionMode(QPainter::CompositionMode_Source);
        clear.fillRect(area, Qt::transparent);
    }
    DrawSteps(&m_scratch, crossing);
    QPainter painter(&m_path);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(box.topLeft(), m_scratch, box);
    return box;
}

QRect PathLayers::StepBounds(int k) const {
    if (m_stepBounds.size() != static_cast<std::size_t>(m_maze.m_nPathLen)) {
        m_stepBounds.assign(m_maze.m_nPathLen, QRect());
        const double ringWidth = RingWidth(m_maze);
        const double unitAngle = UnitAngle(m_maze);
        CPen pen(PS_SOLID, m_style.PathWidth() * PenScale(m_maze), 0);
        for (int j = 0; j < m_maze.m_nPathLen; ++j) {
            StepBoundsDC dc;
            m_view.Apply(&dc);
            DrawStep(m_maze, j, &dc, ringWidth, unitAngle, &pen, &pen);
            m_stepBounds[j] = dc.Bounds();
        }
    }
    return m_stepBounds[k];
}
