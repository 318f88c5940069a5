/*
 * Runs a maze game on top of a view: input events go to the game rules, and each accepted move
 * updates a cached copy of the trail's lines, repaints just the boxes that changed and drives the
 * clock. Geometry is kept in logical units; the screen transform maps it to the widget for
 * painting, and its inverse maps mouse positions back. A game goes from Start through moves to the
 * exit, GiveUp or Stop, and status text is derived afresh from the game's state whenever it is
 * sent. Timers come from a replaceable clock and must exist before Stop is called.
 */
#include "playoverlay.h"

#include "besttimes.h"
#include "dc.h"
#include "maze.h"
#include "mazegeometry.h"
#include "mazestyle.h"
#include "qtdc.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

#include <algorithm>
#include <optional>

namespace {

constexpr int kTickMs = 1000;
constexpr int kBannerMs = 5000;
// The hint's line: light, dashed, a little wider than the trail, so that it reads as a
// suggestion and never as the way walked.
constexpr QRgb kHintColor = 0xFFFFB000;
// In logical units before scaling: Hint and PaintHint both multiply it by PenScale, so the repaint
// box and the drawn line stay in step.
constexpr double kHintWidth = 1.5 * GamePens::TRAIL_WIDTH;

// An empty result tells KeyPress that the key is no move, so that it can go on to test for Escape.
std::optional<MazeGame::Key> arrowKey(int key) {
    switch (key) {
    case Qt::Key_Up:
        return MazeGame::Key::Up;
    case Qt::Key_Down:
        return MazeGame::Key::Down;
    case Qt::Key_Left:
        return MazeGame::Key::Left;
    case Qt::Key_Right:
        return MazeGame::Key::Right;
    default:
        return std::nullopt;
    }
}

} // namespace

PlayOverlay::PlayOverlay(QWidget* view, const CMaze& maze, const MazeStyle& style,
                         ScreenTransform screenTransform)
    : QObject(view), m_pView(view), m_maze(maze), m_style(style),
      m_screenTransform(std::move(screenTransform)), m_pClock(&Clock::Real()) {
    MakeTimers();
}

PlayOverlay::~PlayOverlay() = default;

// The game is stopped first because Stop works on the timers of the old clock, and a start time
// read from one clock means nothing on another. MakeTimers then replaces all three timers.
void PlayOverlay::UseClock(Clock& clock) {
    Stop();
    m_pClock = &clock;
    MakeTimers();
}

void PlayOverlay::MakeTimers() {
    m_pTicker = m_pClock->MakeTimer(kTickMs, true, [this] { UpdateStatus(); });
    m_pBannerTimer = m_pClock->MakeTimer(kBannerMs, false, [this] { ShowBanner(false); });
    m_pHintTimer = m_pClock->MakeTimer(HINT_MS, false, [this] { HideHint(); });
}

// Stop clears the times, hint and banner of the game before, so that the first move finds
// m_nStartMs at -1 and starts the clock. The box from SyncTrailLines is not needed, as the whole
// view is repainted.
void PlayOverlay::Start(const QString& mazeName) {
    Stop();
    m_mazeName = mazeName;
    m_game.Start(m_maze);
    SyncTrailLines();
    m_pView->update();
    UpdateStatus();
}

void PlayOverlay::Stop() {
    // Read before the game is stopped, since it decides below whether there is anything to wipe
    // from the view and the status bar.
    const bool wasShown = m_game.IsShown();
    m_game.Stop();
    SyncTrailLines();
    m_pTicker->Stop();
    m_nStartMs = -1;
    m_nSolvedMs = -1;
    m_bestBefore.reset();
    HideHint();
    ShowBanner(false);
    if (wasShown) {
        m_pView->update();
        emit statusChanged(QString());
    }
}

void PlayOverlay::GiveUp() {
    if (!m_game.IsPlaying())
        return;
    // Unlike Stop, this keeps the trail lines and repaints nothing; just the ticker and the status
    // text end.
    m_game.GiveUp();
    m_pTicker->Stop();
    emit statusChanged(QString());
}

qint64 PlayOverlay::Milliseconds() const {
    // Once solved, the stored time wins, so the result no longer grows with the clock. Before the
    // first move both fields are -1 and the time is 0.
    if (m_nSolvedMs >= 0)
        return m_nSolvedMs;
    return m_nStartMs >= 0 ? m_pClock->NowMs() - m_nStartMs : 0;
}

QString PlayOverlay::TimeText(qint64 milliseconds) {
    // Part seconds are dropped: 59999 ms gives 59 and "0:59". From 3600 seconds on the hours are
    // added: 3723 seconds give 3723 / 3600 = 1, 62 % 60 = 2 and 3723 % 60 = 3, so "1:02:03".
    const qint64 seconds = milliseconds / 1000;
    const QChar zero = QLatin1Char('0');
    if (seconds < 3600)
        return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, zero);
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600)
        .arg(seconds / 60 % 60, 2, 10, zero)
        .arg(seconds % 60, 2, 10, zero);
}

QString PlayOverlay::StatusText() const {
    const int moves = m_game.m_nMoves;
    const QString movesText = moves == 1 ? tr("1 move") : tr("%1 moves").arg(moves);
    const int hints = m_game.m_nHints;
    switch (m_game.m_nState) {
    case MazeGame::GAME_PLAYING:
        return tr("Playing: %1, %2").arg(TimeText(Milliseconds()), movesText);
    case MazeGame::GAME_SOLVED: {
        const QString time = TimeText(Milliseconds());
        const QString result =
            hints == 0
                ? tr("Solved in %1 with %2").arg(time, movesText)
                : tr("Solved in %1 with %2 and %3")
                      .arg(time, movesText, hints == 1 ? tr("1 hint") : tr("%1 hints").arg(hints));
        // Without a name no best time was recorded in OnMoved, so there is nothing to compare
        // with.
        if (m_mazeName.isEmpty())
            return result;
        // m_bestBefore is the best time before this game, so a first solution counts as a new
        // best. A time equal to the old best does not, and shows the old one.
        const bool newBest = !m_bestBefore || Milliseconds() < *m_bestBefore;
        return result + QStringLiteral(". ") +
               (newBest ? tr("New best!") : tr("Best: %1").arg(TimeText(*m_bestBefore)));
    }
    default:
        return QString();
    }
}

void PlayOverlay::Hint() {
    if (!m_game.IsPlaying())
        return;
    // Clears the line and box of a hint still on show; otherwise the new points would be appended
    // to the old ones.
    HideHint();
    const std::vector<GameCell> cells = m_game.Hint(m_maze);
    GameCell from = m_game.Marker();
    const double pad = kHintWidth * PenScale(m_maze);
    for (const GameCell& cell : cells) {
        const std::vector<GamePoint> line = MazeGame::MoveLine(m_maze, from, cell);
        // Successive moves share the cell between them, so every line after the first skips its
        // first point and the hint becomes one continuous polyline.
        for (std::size_t i = m_hintLine.empty() ? 0 : 1; i < line.size(); ++i) {
            m_hintLine.push_back(line[i]);
            // The pad is the full pen width, twice what the stroke reaches from its centre, which
            // leaves room for the round caps and joins.
            m_hintBox |= QRectF(line[i].x - pad, line[i].y - pad, 2 * pad, 2 * pad);
        }
        from = cell;
    }
    m_pHintTimer->Start();
    m_pView->update(HintRect());
    UpdateStatus();
}

void PlayOverlay::HideHint() {
    m_pHintTimer->Stop();
    if (m_hintLine.empty())
        return;
    // The repaint has to be asked for before m_hintBox is cleared, because HintRect is computed
    // from it.
    m_pView->update(HintRect());
    m_hintLine.clear();
    m_hintBox = QRectF();
}

void PlayOverlay::PaintHint(QPainter& painter) {
    if (m_hintLine.size() < 2)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Points and pen width are both in logical units, so the transform scales the line together
    // with the maze.
    painter.setTransform(m_screenTransform());
    QPainterPath path;
    path.moveTo(m_hintLine.front().x, m_hintLine.front().y);
    for (std::size_t i = 1; i < m_hintLine.size(); ++i)
        path.lineTo(m_hintLine[i].x, m_hintLine[i].y);
    painter.setBrush(Qt::NoBrush);
    QPen pen(QColor::fromRgba(kHintColor), kHintWidth * PenScale(m_maze), Qt::DashLine,
             Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.drawPath(path);
    painter.restore();
}

bool PlayOverlay::KeyPress(QKeyEvent* event) {
    if (!m_game.IsPlaying())
        return false;
    if (const std::optional<MazeGame::Key> key = arrowKey(event->key())) {
        const GameCell before = m_game.Marker();
        // The arrow key is taken even when the marker cannot move, so that the view does not act
        // on it during a game.
        if (m_game.MoveToward(m_maze, *key))
            OnMoved(before);
        return true;
    }
    if (event->key() == Qt::Key_Escape) {
        // The game is already stopped when ended is sent, so a receiver that asks IsPlaying sees
        // the new state.
        Stop();
        emit ended();
        return true;
    }
    return false;
}

bool PlayOverlay::MousePress(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !m_game.IsPlaying())
        return false;
    const GameCell before = m_game.Marker();
    // The game works in logical units, so the widget position goes back through the inverse of the
    // screen mapping.
    const QPointF p = m_screenTransform().inverted().map(event->position());
    if (m_game.Press(m_maze, GamePoint{p.x(), p.y()}))
        OnMoved(before);
    return true;
}

bool PlayOverlay::MouseMove(QMouseEvent* event) {
    // A move event reports the held buttons in buttons(); its button() is always NoButton.
    if (!(event->buttons() & Qt::LeftButton) || !m_game.IsDragging())
        return false;
    const GameCell before = m_game.Marker();
    const QPointF p = m_screenTransform().inverted().map(event->position());
    if (m_game.Drag(m_maze, GamePoint{p.x(), p.y()}))
        OnMoved(before);
    return true;
}

void PlayOverlay::MouseRelease(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        m_game.Release();
}

void PlayOverlay::OnMoved(GameCell markerBefore) {
    // Three parts may look different after a move: trail lines that went or came, the place the
    // marker left and the place it reached. Their union is repainted instead of the whole view.
    const QRectF box = SyncTrailLines() | MarkerBox(markerBefore) | MarkerBox(m_game.Marker());
    m_lastUpdate = ToWidgetRect(box);
    m_pView->update(m_lastUpdate);
    // The negative start time makes this happen once per game, on the first counted move. It comes
    // before the solved test below, so a game solved by its first move also has a start time.
    if (m_game.m_nMoves > 0 && m_nStartMs < 0) {
        m_nStartMs = m_pClock->NowMs();
        m_pTicker->Start();
    }
    emit markerMoved();
    if (m_game.m_nState == MazeGame::GAME_SOLVED) {
        // Milliseconds still reads the running clock here, as m_nSolvedMs is -1; from this
        // assignment on it returns the fixed time. This and m_bestBefore must be set before
        // ShowBanner, whose rectangle is measured from the result text.
        m_nSolvedMs = Milliseconds();
        if (!m_mazeName.isEmpty())
            m_bestBefore = BestTimes::Record(m_mazeName, m_nSolvedMs);
        m_pTicker->Stop();
        ShowBanner(true);
        emit ended();
    }
    UpdateStatus();
}

// Keeps the lines of the cells that the old and new trails have in common from the start and
// rebuilds the rest. Going from cells A B C D to A B E, common is 2 and kept is 1: line A-B stays,
// the boxes of B-C and C-D go into changed, and B-E is built and added. An empty trail drops all
// lines.
QRectF PlayOverlay::SyncTrailLines() {
    const std::vector<GameCell>& trail = m_game.m_trail;
    std::size_t common = 0;
    while (common < trail.size() && common < m_trailLineCells.size() &&
           trail[common] == m_trailLineCells[common])
        ++common;
    // Line i joins cells i and i + 1 of the trail.
    const std::size_t kept = common > 0 ? common - 1 : 0;
    QRectF changed;
    // The boxes of the dropped lines must be gathered before the resize below discards them, or
    // their pixels would stay on the view.
    for (std::size_t i = kept; i < m_trailLineBoxes.size(); ++i)
        changed |= m_trailLineBoxes[i];
    m_trailLines.resize(std::min(kept, m_trailLines.size()));
    m_trailLineBoxes.resize(m_trailLines.size());
    const double pad = GamePens::TRAIL_WIDTH * PenScale(m_maze);
    for (std::size_t i = m_trailLines.size(); i + 1 < trail.size(); ++i) {
        std::vector<GamePoint> line = MazeGame::MoveLine(m_maze, trail[i], trail[i + 1]);
        // A box of zero size counts as null in a QRectF union, so the result is that of the padded
        // point boxes.
        QRectF box(QPointF(line.front().x, line.front().y), QSizeF(0, 0));
        for (const GamePoint& point : line)
            box |= QRectF(point.x - pad, point.y - pad, 2 * pad, 2 * pad);
        changed |= box;
        m_trailLines.push_back(std::move(line));
        m_trailLineBoxes.push_back(box);
    }
    m_trailLineCells = trail;
    return changed;
}

QRectF PlayOverlay::MarkerBox(GameCell cell) const {
    if (!m_game.IsShown())
        return QRectF();
    const GamePoint centre = MazeGame::CellCentre(m_maze, cell);
    // The radius with the edge around the dot and a little room.
    const double radius = MazeGame::MarkerRadius(m_maze) * 1.25 + 1;
    return QRectF(centre.x - radius, centre.y - radius, 2 * radius, 2 * radius);
}

QRect PlayOverlay::ToWidgetRect(const QRectF& logicalBox) const {
    if (logicalBox.isNull())
        return QRect();
    // Two pixels more for antialiasing.
    return m_screenTransform().mapRect(logicalBox).toAlignedRect().adjusted(-2, -2, 2, 2);
}

void PlayOverlay::Paint(QPainter& painter, const QRect& area, const QColor& background) {
    // The hint over the trail, where it may lead back along it, and the marker over both.
    PaintTrail(painter, area, background);
    PaintHint(painter);
    PaintMarker(painter, background);
    if (m_bBannerShown)
        PaintBanner(painter);
}

void PlayOverlay::PaintTrail(QPainter& painter, const QRect& area, const QColor& background) {
    if (!m_game.IsShown())
        return;
    const QTransform transform = m_screenTransform();
    // The line boxes are in logical units, so the area is brought to them rather than each box to
    // the screen.
    const QRectF logicalArea = transform.inverted().mapRect(QRectF(area));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setTransform(transform);
    // Only the lines that reach into the area; stroked as one path, so that where two lines
    // meet nothing is painted twice.
    QPainterPath trail;
    for (std::size_t i = 0; i < m_trailLines.size(); ++i) {
        if (!m_trailLineBoxes[i].intersects(logicalArea))
            continue;
        const std::vector<GamePoint>& line = m_trailLines[i];
        // Each line starts its own subpath, because a skipped line may lie between two drawn ones;
        // the round caps fill the corner where neighbours meet.
        trail.moveTo(line.front().x, line.front().y);
        for (std::size_t j = 1; j < line.size(); ++j)
            trail.lineTo(line[j].x, line[j].y);
    }
    painter.setBrush(Qt::NoBrush);
    const COLORREF ground = RGB(background.red(), background.green(), background.blue());
    painter.setPen(QPen(ToQColor(ReadableOn(TrailColor(m_style), ground)),
                        GamePens::TRAIL_WIDTH * PenScale(m_maze), Qt::SolidLine, Qt::RoundCap,
                        Qt::RoundJoin));
    painter.drawPath(trail);
    painter.restore();
}

void PlayOverlay::PaintMarker(QPainter& painter, const QColor& background) {
    if (!m_game.IsShown())
        return;
    const COLORREF ground = RGB(background.red(), background.green(), background.blue());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setTransform(m_screenTransform());
    const GamePoint centre = MazeGame::CellCentre(m_maze, m_game.Marker());
    const double radius = MazeGame::MarkerRadius(m_maze);
    // The edge colour is derived from the adjusted fill, not from MARKER_COLOR, so that it matches
    // the dot actually drawn.
    const COLORREF fill = ReadableOn(GamePens::MARKER_COLOR, ground);
    painter.setPen(QPen(ToQColor(MarkerEdgeColor(fill)), radius * 0.25));
    painter.setBrush(ToQColor(fill));
    painter.drawEllipse(QPointF(centre.x, centre.y), radius, radius);
    painter.restore();
}

// Shared by BannerRect and PaintBanner, so that the text is measured in the font it is drawn with.
QFont PlayOverlay::BannerFont() const {
    QFont bannerFont = m_pView->font();
    bannerFont.setBold(true);
    bannerFont.setPointSizeF(bannerFont.pointSizeF() * 1.4);
    return bannerFont;
}

// Centred near the bottom in widget coordinates, with half a font height of room on each side
// above and below the text and a full one left and right. Text of 200 by 20 with font height 20
// gives 240 by 40; in a view of 600 by 400 its corner is at 180, 340.
QRect PlayOverlay::BannerRect() const {
    const QFontMetrics metrics(BannerFont());
    const QSize text = metrics.size(Qt::TextSingleLine, StatusText());
    const QSize size(text.width() + 2 * metrics.height(), text.height() + metrics.height());
    return QRect(QPoint((m_pView->width() - size.width()) / 2,
                        m_pView->height() - size.height() - metrics.height()),
                 size);
}

void PlayOverlay::PaintBanner(QPainter& painter) {
    const QRect rect = BannerRect();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 190));
    painter.drawRoundedRect(rect, rect.height() / 4.0, rect.height() / 4.0);
    painter.setPen(Qt::white);
    painter.setFont(BannerFont());
    painter.drawText(rect, Qt::AlignCenter, StatusText());
    painter.restore();
}

void PlayOverlay::ShowBanner(bool shown) {
    // Asking for the state it already has does nothing, so a banner on show keeps its timer
    // running and is not prolonged.
    if (shown == m_bBannerShown)
        return;
    m_bBannerShown = shown;
    if (shown)
        m_pBannerTimer->Start();
    else
        m_pBannerTimer->Stop();
    // The solved time is fixed, so the text, and with it this rectangle, is the same when the
    // timer hides the banner as when it was shown.
    m_pView->update(BannerRect());
}

void PlayOverlay::UpdateStatus() {
    emit statusChanged(StatusText());
}
