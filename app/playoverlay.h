#pragma once

#include "clock.h"
#include "mazegame.h"

#include <QObject>
#include <QRect>
#include <QTransform>

#include <functional>
#include <optional>
#include <vector>

class CMaze;
class QKeyEvent;
class QMouseEvent;
class QPainter;
class QWidget;
struct MazeStyle;

// The game of Maze > Play on the view: the rules of MazeGame, and over the maze the trail, the
// marker and, for a few seconds after the exit, the result as a banner; the clock from the first
// move; the arrow keys, Escape and the dragged marker. Printing and saving never show any of it.
// The time it reads and waits on is a Clock's, the real one unless UseClock gives another.
class PlayOverlay : public QObject {
    Q_OBJECT
public:
    // The mapping from logical units to the view's widget coordinates.
    using ScreenTransform = std::function<QTransform()>;

    // Plays on maze with the trail's pen of style, painted on view; all three outlive it.
    PlayOverlay(QWidget* view, const CMaze& maze, const MazeStyle& style,
                ScreenTransform screenTransform);
    ~PlayOverlay() override;

    // Ends any game and plays from now on by clock, which outlives the overlay or lasts until
    // the next UseClock.
    void UseClock(Clock& clock);

    // A new game on the maze: the marker at the start cell, the clock not yet running. The
    // maze's name ("5-1234") keeps its best time.
    void Start(const QString& mazeName = QString());
    // Ends any game and removes its marker, trail, banner and status line.
    void Stop();
    // Solve while playing: the game is given up, its marker and trail stay.
    void GiveUp();

    const MazeGame& Game() const { return m_game; }
    bool IsPlaying() const { return m_game.IsPlaying(); }
    bool IsBannerShown() const { return m_bBannerShown; }
    // The widget area that the last move of the game repainted.
    QRect LastUpdate() const { return m_lastUpdate; }
    // Milliseconds from the game's first move until now, or until the exit once solved.
    qint64 Milliseconds() const;
    // A time as the status bar shows it: "0:05", "1:23", "1:02:03".
    static QString TimeText(qint64 milliseconds);
    // The game's line in the status bar: the time and the moves while playing, the result once
    // solved, empty otherwise.
    QString StatusText() const;

    // Maze > Hint: shows the next cells of the way out from the marker's cell for
    // HINT_MS, as a light dashed line, and counts it. Does nothing unless a game is in play.
    void Hint();
    bool IsHintShown() const { return !m_hintLine.empty(); }
    // The widget area of the hint's line.
    QRect HintRect() const { return ToWidgetRect(m_hintBox); }
    static constexpr int HINT_MS = 3000;

    // The view's input; each returns whether the game took the event.
    bool KeyPress(QKeyEvent* event);
    bool MousePress(QMouseEvent* event);
    bool MouseMove(QMouseEvent* event);
    void MouseRelease(QMouseEvent* event);

    // Paints the trail and the marker that reach into area, and the banner while it shows. The
    // trail and the marker take colours that stand out from background, the view's colour.
    void Paint(QPainter& painter, const QRect& area, const QColor& background);

signals:
    // The game's status line changed; empty when no game is in play or solved.
    void statusChanged(const QString& text);
    // The game ended by reaching the exit or by Escape.
    void ended();
    // The marker moved to another cell.
    void markerMoved();

private:
    // After the game may have moved from the marker's cell before: repaints what changed and
    // starts or stops the clock.
    void OnMoved(GameCell markerBefore);
    // Brings the trail's lines up to the game's trail; returns the logical box of the lines
    // that went or came.
    QRectF SyncTrailLines();
    QRectF MarkerBox(GameCell cell) const;
    QRect ToWidgetRect(const QRectF& logicalBox) const;
    void PaintTrail(QPainter& painter, const QRect& area, const QColor& background);
    void PaintHint(QPainter& painter);
    void PaintMarker(QPainter& painter, const QColor& background);
    void HideHint();
    QFont BannerFont() const;
    QRect BannerRect() const;
    void PaintBanner(QPainter& painter);
    void ShowBanner(bool shown);
    void UpdateStatus();
    void MakeTimers();

    QWidget* m_pView;
    const CMaze& m_maze;
    const MazeStyle& m_style;
    ScreenTransform m_screenTransform;
    MazeGame m_game;
    // The trail's line for each move of the trail, in logical units, and its box.
    std::vector<GameCell> m_trailLineCells;
    std::vector<std::vector<GamePoint>> m_trailLines;
    std::vector<QRectF> m_trailLineBoxes;
    Clock* m_pClock;
    qint64 m_nStartMs = -1;  // the clock's time at the first move, while the game's clock runs
    qint64 m_nSolvedMs = -1; // the time of a solved game
    std::unique_ptr<Clock::Timer> m_pTicker;      // once a second while the clock runs
    std::unique_ptr<Clock::Timer> m_pBannerTimer; // ends the banner
    bool m_bBannerShown = false;
    QRect m_lastUpdate;
    QString m_mazeName;
    std::optional<qint64> m_bestBefore; // of a solved game: the maze's best time before it
    std::vector<GamePoint> m_hintLine;  // through the centres of the hint's cells
    QRectF m_hintBox;
    std::unique_ptr<Clock::Timer> m_pHintTimer; // ends the hint
};
