#include "pathlayers.h"

#include "celldistances.h"
#include "maze.h"
#include "mazedisplay.h"
#include "mazedrawing.h"
#include "mazestyle.h"
#include "qtdc.h"
#include "solutioncasing.h"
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
    m_distances.reset();
    m_drawn.valid = false;
    m_pathDrawn.valid = false;
    m_bPathStale = false;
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
        if (m_bPathStale && m_bWallsComplete)
            DrawPathLayer(m_display.LastShownStep(m_maze.m_nPathLen));
        return;
    }
    m_stepBounds.clear();
    // The scratch layer is made again, at the new size, by the next erase.
    m_scratch = QImage();
    if (m_scratchStore.size() >
        2 * static_cast<std::size_t>(size.width()) * size.height() * 4 + kKeptLayerBytes)
        std::vector<uchar>().swap(m_scratchStore);
    ComposeWalls(size, background);
    m_bValid = true;
    // Drawing the path again would cost the frame as much as the walls shown from the layer
    // before: until the walls are whole, the path before is shown with them.
    if (!m_bWallsComplete && m_pathDrawn.valid) {
        m_bPathStale = true;
        return;
    }
    DrawPathLayer(m_display.LastShownStep(m_maze.m_nPathLen));
}

void PathLayers::DrawPathLayer(int lastStep) {
    m_bPathStale = false;
    m_path = layerImage(m_pathStore, m_walls.size(), QImage::Format_ARGB32_Premultiplied);
    m_path.fill(Qt::transparent);
    m_nLastStep = lastStep;
    // The steps that reach the layer; the others leave no pixel on it. At Fit the whole square,
    // and so every step, lies on the layer: their boxes are measured when a tick needs them.
    std::vector<int> shown;
    const QRect layer = m_path.rect();
    for (int k = 0; k <= m_nLastStep; ++k) {
        if (m_view.IsFit() || StepBounds(k).intersects(layer))
            shown.push_back(k);
    }
    DrawSteps(&m_path, shown);
    m_pathDrawn = PathDrawn{true, m_view.Extent(), m_view.Origin(),
                            MazeBounds(m_view.Extent(), m_view.Origin()) & layer};
}

void PathLayers::PaintPath(QPainter& painter, const QRect& area, qreal ratio) const {
    const PathDrawn& drawn = m_pathDrawn;
    if (!drawn.valid || drawn.ink.isEmpty() || drawn.extent <= 0)
        return;
    const auto toPainter = [ratio](const QRectF& device) {
        return QRectF(device.x() / ratio, device.y() / ratio, device.width() / ratio,
                      device.height() / ratio);
    };
    // Outside its ink the layer is transparent and leaves the walls as they are.
    if (!m_bPathStale) {
        const QRect part = area & drawn.ink;
        if (!part.isEmpty())
            painter.drawImage(toPainter(QRectF(part)), m_path, QRectF(part));
        return;
    }
    const double scale = static_cast<double>(m_view.Extent()) / drawn.extent;
    const CPoint origin = m_view.Origin();
    const QRectF placed(origin.x + (drawn.ink.x() - drawn.origin.x) * scale,
                        origin.y + (drawn.ink.y() - drawn.origin.y) * scale,
                        drawn.ink.width() * scale, drawn.ink.height() * scale);
    const QRectF shown = placed & QRectF(area);
    if (shown.isEmpty())
        return;
    const QRectF source((shown.x() - origin.x) / scale + drawn.origin.x,
                        (shown.y() - origin.y) / scale + drawn.origin.y, shown.width() / scale,
                        shown.height() / scale);
    painter.drawImage(toPainter(shown), m_path, source);
}

QRect PathLayers::MazeBounds(int extent, CPoint origin) const {
    // The widest line is the outline of the walls over the cell colours, twice the wall pen;
    // half of it, or half the path pen, reaches beyond the square, and antialiasing and the
    // rounding of the mapping a few pixels more.
    const double scale = static_cast<double>(extent) / MazeSide(m_maze);
    const int pen = std::max(std::max(m_style.WallWidth(), m_style.PathWidth()) * PenScale(m_maze),
                             (PathPenWidth() + 1) / 2);
    const int reach = extent / 2 + static_cast<int>(std::ceil(pen * scale)) + 3;
    return QRect(origin.x - reach, origin.y - reach, 2 * reach + 1, 2 * reach + 1);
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
            // Only the maze's part of the picture before is scaled; the rest of it is
            // background.
            const double scale = static_cast<double>(view.Extent()) / drawn.extent;
            const QRect from = MazeBounds(drawn.extent, drawn.origin) & before.rect();
            const QRectF placed(view.Origin().x + (from.x() - drawn.origin.x) * scale,
                                view.Origin().y + (from.y() - drawn.origin.y) * scale,
                                from.width() * scale, from.height() * scale);
            // Every pixel wholly inside the part placed is drawn over; only the rest needs
            // the background first.
            const QRect covered(QPoint(static_cast<int>(std::ceil(placed.left())),
                                       static_cast<int>(std::ceil(placed.top()))),
                                QPoint(static_cast<int>(std::floor(placed.right())) - 1,
                                       static_cast<int>(std::floor(placed.bottom())) - 1));
            QPainter painter(&m_walls);
            painter.setClipRegion(left.subtracted(QRegion(covered)));
            painter.fillRect(m_walls.rect(), background);
            if (!from.isEmpty()) {
                painter.setClipRegion(left);
                painter.drawImage(placed, before, QRectF(from));
            }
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
    if (const std::optional<Palette> palette = m_style.CellPalette())
        DrawSolutionCasing(&dc, m_maze, Distances(), *palette, m_style, steps);
    for (const int k : steps)
        DrawStep(m_maze, k, &dc, ringWidth, unitAngle, &penA, &penB);
}

const CellDistances& PathLayers::Distances() {
    if (!m_distances)
        m_distances.emplace(m_maze);
    return *m_distances;
}

int PathLayers::PathPenWidth() const {
    return m_style.CellPalette() ? SolutionCasing::BandWidth(m_maze, m_style)
                                 : m_style.PathWidth() * PenScale(m_maze);
}

QRect PathLayers::DrawStepsTo(int k) {
    // The steps of a layer of the mapping before are drawn again for this one first: a step
    // drawn onto that layer would land in the wrong place.
    QRect box;
    if (m_bPathStale) {
        DrawPathLayer(m_nLastStep);
        box = m_path.rect();
    }
    std::vector<int> steps;
    const QRect layer = m_path.rect();
    QRect added;
    for (int j = m_nLastStep + 1; j <= k; ++j) {
        if (!StepBounds(j).intersects(layer))
            continue;
        added |= StepBounds(j);
        steps.push_back(j);
    }
    m_nLastStep = std::max(m_nLastStep, k);
    // A cased path has every step's casing under every step's stripes: a new step's casing
    // drawn over the layer would cover the stripes of the steps it meets, so the box of the
    // new steps is drawn again whole.
    if (m_style.CellPalette() && !steps.empty())
        RedrawBox(added);
    else
        DrawSteps(&m_path, steps);
    return box | added;
}

QRect PathLayers::EraseStep(int k) {
    // The steps that stay are drawn again over the erased step's box.
    QRect changed;
    if (m_bPathStale) {
        DrawPathLayer(m_nLastStep);
        changed = m_path.rect();
    }
    const QRect box = StepBounds(k);
    m_nLastStep = std::min(m_nLastStep, k - 1);
    RedrawBox(box);
    return changed | box;
}

void PathLayers::RedrawBox(const QRect& box) {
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
}

QRect PathLayers::StepBounds(int k) const {
    if (m_stepBounds.size() != static_cast<std::size_t>(m_maze.m_nPathLen)) {
        m_stepBounds.assign(m_maze.m_nPathLen, QRect());
        const double ringWidth = RingWidth(m_maze);
        const double unitAngle = UnitAngle(m_maze);
        CPen pen(PS_SOLID, PathPenWidth(), 0);
        for (int j = 0; j < m_maze.m_nPathLen; ++j) {
            StepBoundsDC dc;
            m_view.Apply(&dc);
            DrawStep(m_maze, j, &dc, ringWidth, unitAngle, &pen, &pen);
            m_stepBounds[j] = dc.Bounds();
        }
    }
    return m_stepBounds[k];
}
