#pragma once

#include "cmdui.h"
#include "filecommands.h"
#include "maze.h"
#include "mazedisplay.h"
#include "mazesize.h"
#include "mazestyle.h"
#include "newmazechoice.h"
#include "pathlayers.h"
#include "playoverlay.h"
#include "printinfo.h"
#include "shownmaze.h"

#include <QImage>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class CDC;
class CommandTable;
class FileCommands;
class PointerDistance;
class QtImageDC;
class QTimer;
class ZoomPan;

// The maze view: owns the maze and its display state, turns the size, Clear and Solve
// commands into maze operations, maps the 700 x 700 logical square onto its client area and
// paints the maze from its PathLayers. The solution animation advances one step per 15 ms
// timer tick.
// The screen mapping is ZoomPan's viewport. It changes on a new maze (NewMaze, ShowCopy), a
// resize of the client area in device pixels, and zooming and panning, and each change is
// handed to the PathLayers; everything else only applies it.
// A game of Maze > Play (PlayOverlay) is painted over the layers.
class CZelView : public QWidget, public ShownMaze {
    Q_OBJECT
public:
    explicit CZelView(QWidget* parent = nullptr);
    ~CZelView() override;

    // Binds the view's commands in table: its own handlers, and the File and zoom commands that
    // go straight to FileCommands and ZoomPan. The view outlives the table's use of them.
    void BindCommands(CommandTable& table);

    // Starts the 15 ms timer and creates the 700 x 700 off-screen bitmap and its surface.
    void OnInitialUpdate();

    // Sets pDC's mapping and changes nothing else. With pInfo, the printed page's on pInfo's
    // printable area: for a classic maze 0.01 inch per unit with the maze centre 4.00 inches
    // right of and 5.25 inches below the area's top-left corner. Without, the screen mapping:
    // at Fit the 700 x 700 logical square isotropically on the client area (in device pixels),
    // y up, centred; zoomed in, the viewport's scale and origin.
    void OnPrepareDC(CDC* pDC, const CPrintInfo* pInfo = nullptr) const;
    // Draws the maze with its centre at logical (0, 0).
    void OnDraw(CDC* pDC) { DrawMaze(pDC, 0, 0); }
    // The whole picture as the display state selects it, centre at (x0, y0).
    void DrawMaze(CDC* pDC, int x0, int y0);

    // Sets the maze to mazeRings carvable rings, generates it as Generate > Style and Braid
    // chose and schedules a repaint. The seed is the clock's (CMaze::ClockSeed) unless given.
    void NewMaze(int mazeRings, std::optional<std::uint32_t> seed = std::nullopt);
    // The same for the maze that id names, whatever style and braid are chosen.
    void NewMaze(const MazeId& id);
    // The toolbar's striped button and Maze > Solve: shows, hides or erases the way out.
    void OnSolve();
    // One animation tick: draws or erases StepsPerTick path steps at most.
    void OnTimer();
    // Maze > Play: a new game on the maze shown; with none shown, first a new maze of the
    // size last chosen, size 5 when none was. Hides the solution and takes the keyboard focus.
    void OnPlay();

    // "Maze N-S" for the maze on show (FormatMazeName), or empty when none is.
    QString MazeName() const;
    // The maze on show and how it shows, for the File commands and the tests that read them.
    const CMaze& Maze() const override { return m_maze; }
    const MazeDisplay& Display() const { return m_display; }
    SolutionShown Shown() const override { return m_display.Shown(m_maze.m_nPathLen); }
    const MazeStyle& Style() const override { return m_style; }
    // The maze generated last; its rings are those of the size last chosen.
    MazeId Id() const override { return m_id; }
    QtImageDC* MemDC() const override { return m_pMemDC.get(); }
    // OnDraw in the print mapping of OnPrepareDC for info's page, with the legend of the
    // colours when the cells are coloured by distance.
    void DrawPrintedPage(CDC* pDC, const CPrintInfo& info) override;
    // Shows a copy of maze in the display state and style given, as this view would have
    // drawn it: a second view that paints the same picture.
    void ShowCopy(const CMaze& maze, const MazeDisplay& display, const MazeStyle& style);
    // Waits until the walls that a paint shows meanwhile from the picture before are drawn,
    // so that the next paint shows the exact picture: for tests and figures.
    void WaitForTiles();

    // The view's parts: the zoom, the game, the File commands, the distance under the pointer
    // for the status bar, and the layers that paint the maze.
    ZoomPan& Zoom() { return *m_pZoom; }
    PlayOverlay& Play() { return *m_pPlay; }
    FileCommands& Files() { return *m_pFiles; }
    PointerDistance& Pointer() { return *m_pPointer; }
    const PathLayers& Layers() const { return m_layers; }
    // The screen mapping of OnPrepareDC from logical units to widget coordinates.
    QTransform ScreenTransform() const;
    // The colour the background is painted in and the path is erased to.
    // White under black ink, so that the black walls show whatever the desktop's colours.
    QColor WindowColor() const;

signals:
    // The display state changed in a way that the command-update handlers read.
    void displayStateChanged();
    // The game's status line changed; empty when no game is in play or solved.
    void gameStatusChanged(const QString& text);
    // A text for the frame's message pane, to be shown at once; empty for the idle text.
    void statusMessage(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // Generate > size 1 .. size 9 and the toolbar's digits: a new maze of that size.
    void OnGenerateSize(int size) { NewMaze(RingsOfSize(size)); }
    // Generate > Maze by Number: asks for a maze's name ("5-1234", "r30-77") and makes it.
    void OnGenerateByNumber();
    // Generate > Custom Size: asks for the rings of cells and makes that maze.
    void OnGenerateCustom();
    // Generate > Style, Braid and Difficulty: the style, braid and level of every new maze,
    // kept in the settings; a maze on show is made again in them, of its size and with a new
    // seed.
    void OnGenerateStyle(Carving carving);
    void OnGenerateBraid(int braid);
    // A new maze of the shown maze's rings made as now chosen; nothing while none is shown.
    void NewMazeAsChosen();
    void OnGenerateDifficulty(DifficultyLevel level);
    void OnMazeClear();
    void OnUpdateSolveButton(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_display.SolveButtonState()); }
    void OnUpdateSolveMenu(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_display.SolveMenuChecked()); }
    void OnUpdatePlay(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_pPlay->IsPlaying() ? 1 : 0); }
    // Maze > Hint: the next cells of the way out for a moment; only while a game is in play.
    void OnMazeHint() { m_pPlay->Hint(); }
    void OnUpdateMazeHint(CCmdUI* pCmdUI) { pCmdUI->Enable(m_pPlay->IsPlaying()); }
    // Maze > Statistics: the numbers of the maze on show beside the mean of 200 mazes of its
    // size for each style, with its braid.
    void OnMazeStatistics();
    void OnUpdateMazeStatistics(CCmdUI* pCmdUI) { pCmdUI->Enable(m_display.m_bShown != 0); }
    // View > Black and White: black ink on the screen, in print, in Save and in every export;
    // remembered in the settings.
    void OnViewBlackAndWhite();
    void OnUpdateViewBlackAndWhite(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_style.ink == Ink::Black); }
    // View > Colour by Distance: the cells filled by their distance from the start in the map
    // of View > Colour Map, on the screen, in print, in Save and in every export; remembered in
    // the settings. Choosing a map turns the colours on; in black ink they take the grey ramp.
    void OnViewColourByDistance();
    void OnUpdateViewColourByDistance(CCmdUI* pCmdUI) {
        pCmdUI->SetCheck(m_style.distanceColours.has_value());
    }
    void OnViewColourMap(Palette palette);
    void OnUpdateViewColourMap(CCmdUI* pCmdUI, Palette palette);

    // The client area's size in device pixels, which the screen mapping fills.
    QSize DeviceClientSize() const;
    void InvalidateLayers();
    // Hands the zoom the client area's size in device pixels when the mapping has another:
    // the pixel ratio changed, or the widget was never shown and so had no resize event.
    void SyncClientSize();
    // Keeps the marker of a game in sight when zoomed in.
    void FollowMarker();
    QRect ToWidgetRect(const QRect& deviceRect) const;

    // The maze generated last; its rings are those of the size last chosen, 4 before any.
    MazeId m_id{.cellRings = 4};
    NewMazeChoice m_choice; // how new mazes are made
    CMaze m_maze;
    MazeDisplay m_display;
    std::unique_ptr<QImage> m_pBitmap;
    std::unique_ptr<QtImageDC> m_pMemDC;
    // The pens of every drawing of the view: the ink of View > Black and White, normal lines.
    MazeStyle m_style;
    int m_nTimerId = 0;
    PathLayers m_layers;
    PlayOverlay* m_pPlay;
    ZoomPan* m_pZoom;
    FileCommands* m_pFiles;
    PointerDistance* m_pPointer;
    Palette m_colourMap = Palette::Viridis; // the map of the colours, also while they are off
    bool m_bSizeChosen = false;
};

// Path steps a tick of the animation draws or erases on a maze of cellRings rings of cells
// whose way out has pathLen steps: one for the nine sizes, more for a way too long to show in
// about ten seconds at one a tick.
int StepsPerTick(int cellRings, int pathLen);
