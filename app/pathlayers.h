#pragma once

#include "celldistances.h"
#include "dc.h"
#include "viewport.h"
#include "walltiles.h"

#include <QColor>
#include <QImage>
#include <QRect>

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

class CDC;
class CMaze;
class MazeDisplay;
class QPainter;
struct MazeStyle;

// The view's picture in two layers at device resolution: the background with the walls, and a
// transparent layer with the path steps on show. A paint composites them; an animation tick
// draws one step onto the path layer, or erases one by clearing its bounding box there and
// drawing again the shown steps that cross the box, so that nothing of the erased step remains
// and the layer equals a fresh drawing. The layers are made again by the full drawing rule when
// the maze, the size or the colours change. The walls are put together from pieces drawn on
// worker threads (WallTiles). While pieces of the walls of a new mapping are missing, the path
// layer of the mapping before is shown moved and scaled, as the walls before are, and is drawn
// again exactly once the walls are whole, or before a tick changes it.
class PathLayers {
public:
    // Draws maze as display selects it, with the pens of style; all three outlive the layers.
    PathLayers(const CMaze& maze, const MazeDisplay& display, const MazeStyle& style);

    // The screen mapping moved to view's: the next Ensure puts the layers together again,
    // from the tiles of the walls it has kept.
    void SetView(const Viewport& view);
    // Called when pieces of the walls that a layer was made without have arrived: the next
    // Ensure puts them in.
    void SetWallsReadyHandler(std::function<void()> ready) { m_wallsReady = std::move(ready); }
    // The maze, the display state or the pens changed: the next Ensure draws everything again.
    void Invalidate();
    // A new solution path: the boxes of its steps are measured again.
    void ForgetStepBounds() { m_stepBounds.clear(); }
    bool IsValid() const { return m_bValid; }

    // Makes the layers at size, the background filled with background, unless they are valid
    // and of that size already. After a change of the mapping, the walls that are not drawn yet
    // are shown meanwhile from the layer before, moved and scaled to the new mapping; a first
    // layer, or one after Invalidate, waits for all of them.
    void Ensure(QSize size, const QColor& background);
    // Waits for the pieces of the walls being drawn; the next Ensure puts them in.
    void WaitForTiles();
    // The walls layer is the exact one: none of it is shown from the layer before.
    bool WallsComplete() const { return m_bWallsComplete && !m_bWallsStale; }
    // The path layer is drawn for the mapping on show, not shown from the one before.
    bool PathExact() const { return !m_bPathStale; }
    const QImage& Walls() const { return m_walls; }
    // The path layer; while it is not exact, at the size and mapping of the layer before.
    const QImage& Path() const { return m_path; }
    // Draws the part area (device pixels of the view) of the path onto painter, whose units are
    // device pixels divided by ratio: the exact layer, or the one before, moved and scaled.
    void PaintPath(QPainter& painter, const QRect& area, qreal ratio) const;

    // Draws the steps after the last one the path layer holds, up to k; a step that the layer
    // already holds is not drawn over itself, where its antialiased edges would darken.
    // Returns the device-pixel box that changed.
    QRect DrawStepsTo(int k);
    // Removes step k and any after it from the path layer, leaving what a fresh drawing of
    // the steps before it gives. Returns the device-pixel box that changed.
    QRect EraseStep(int k);

    // The device-pixel box that path step k's lines cover, antialiasing included.
    QRect StepBounds(int k) const;
    // The last path step that the path layer holds, as of the last Ensure or step.
    int LastStep() const { return m_nLastStep; }
    // The bytes that the layers' pixel buffers and the kept tiles hold.
    std::size_t Bytes() const {
        return m_wallsStore.size() + m_backStore.size() + m_pathStore.size() +
               m_scratchStore.size() + m_tiles.Bytes();
    }
    const WallTiles& Tiles() const { return m_tiles; }

private:
    void InvalidateMapping();
    // Puts the walls layer together at size from the pieces at hand.
    void ComposeWalls(QSize size, const QColor& background);
    // Draws the path layer exactly, steps 0 .. lastStep, at the walls layer's size and the
    // mapping on show.
    void DrawPathLayer(int lastStep);
    // Draws the steps, in order, onto image, whose top-left pixel is the device pixel origin:
    // over coloured cells their casing first, then their stripes.
    void DrawSteps(QImage* image, const std::vector<int>& steps);
    // Makes box of the path layer what a fresh drawing of the steps it holds gives there: the
    // steps that cross box are drawn whole onto the scratch layer, and box is copied from it.
    // Drawn clipped to the box, or shifted to another origin, thin antialiased lines would not
    // always come out exactly as in a fresh drawing.
    void RedrawBox(const QRect& box);
    // The cell distances of the maze, for the casing of the path over coloured cells.
    const CellDistances& Distances();
    // The widest pen a path step is drawn with, in logical units: its casing's over coloured
    // cells, its stripes' otherwise.
    int PathPenWidth() const;
    // The device pixels that hold everything drawn of the maze (walls, cell colours, path)
    // when its square is extent pixels wide and its centre at origin.
    QRect MazeBounds(int extent, CPoint origin) const;

    const CMaze& m_maze;
    const MazeDisplay& m_display;
    const MazeStyle& m_style;
    Viewport m_view; // the screen mapping, in device pixels
    WallTiles m_tiles;
    std::function<void()> m_wallsReady;

    // The mapping and background the walls layer was put together for.
    struct Drawn {
        bool valid = false;
        int extent = 0;
        CPoint origin;
        QColor background;
    };
    Drawn m_drawn;
    bool m_bWallsComplete = true;
    bool m_bWallsStale = false; // pieces arrived that the walls layer lacks
    // The mapping the path layer was drawn for, and the part of the layer that may hold steps.
    struct PathDrawn {
        bool valid = false;
        int extent = 0;
        CPoint origin;
        QRect ink;
    };
    PathDrawn m_pathDrawn;
    bool m_bPathStale = false; // the path layer is of the mapping before

    std::vector<uchar> m_wallsStore;
    std::vector<uchar> m_backStore; // the walls layer before the last one
    std::vector<uchar> m_pathStore;
    std::vector<uchar> m_scratchStore;
    QImage m_walls;   // over m_wallsStore
    QImage m_path;    // over m_pathStore
    QImage m_scratch; // over m_scratchStore: where an erase redraws the steps that stay
    bool m_bValid = false;
    int m_nLastStep = -1; // the path layer holds steps 0 .. this one, each drawn once
    mutable std::vector<QRect> m_stepBounds;  // measured on first use
    std::optional<CellDistances> m_distances; // of the maze, once the casing needs them
};
