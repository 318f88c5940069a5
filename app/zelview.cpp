#include "zelview.h"

#include "cmdui.h"
#include "commands.h"
#include "commandtable.h"
#include "customsizedialog.h"
#include "export.h"
#include "exportdialog.h"
#include "mainframe.h"
#include "mazedrawing.h"
#include "mazename.h"
#include "mazenumberdialog.h"
#include "mazesize.h"
#include "printsession.h"
#include "qtdc.h"
#include "savedialog.h"
#include "savefile.h"
#include "settings.h"
#include "stepboundsdc.h"
#include "worksheetdialog.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPageLayout>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPrinter>
#include <QStatusBar>
#include <QThread>
#include <QTimer>
#include <QTimerEvent>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kTimerPeriodMs = 15;
constexpr int kBitmapSize = 700;
// The view grows no larger than this, in pixels each way, so that its layers stay bounded.
constexpr int kLargestViewSide = 8192;
constexpr int kGameTickMs = 1000;
constexpr int kBannerMs = 5000;
constexpr int kPlaySize = 5; // the size Play makes when none was chosen

QColor ToQColor(COLORREF color) {
    return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
}

} // namespace

CZelView::CZelView(QWidget* parent)
    : QWidget(parent),
      m_layers(m_maze, m_display, m_style, [this](CDC* pDC) { OnPrepareDC(pDC, false); }),
      m_pGameTicker(new QTimer(this)), m_pBannerTimer(new QTimer(this)) {
    setObjectName(QStringLiteral("view"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus);
    setMinimumSize(1, 1);
    setMaximumSize(kLargestViewSide, kLargestViewSide);
    m_style.ink = InkSetting();
    m_pGameTicker->setInterval(kGameTickMs);
    connect(m_pGameTicker, &QTimer::timeout, this, &CZelView::UpdateGameStatus);
    m_pBannerTimer->setSingleShot(true);
    m_pBannerTimer->setInterval(kBannerMs);
    connect(m_pBannerTimer, &QTimer::timeout, this, [this] { ShowBanner(false); });
}

CZelView::~CZelView() = default;

void CZelView::BindCommands(CommandTable& table) {
    table.Bind(this, {
                         {ID_SOLVE, &CZelView::OnSolve},
                         {ID_SIZE1 + 0, &CZelView::OnGenerateSize1},
                         {ID_SIZE1 + 1, &CZelView::OnGenerateSize2},
                         {ID_SIZE1 + 2, &CZelView::OnGenerateSize3},
                         {ID_SIZE1 + 3, &CZelView::OnGenerateSize4},
                         {ID_SIZE1 + 4, &CZelView::OnGenerateSize5},
                         {ID_SIZE1 + 5, &CZelView::OnGenerateSize6},
                         {ID_SIZE1 + 6, &CZelView::OnGenerateSize7},
                         {ID_SIZE1 + 7, &CZelView::OnGenerateSize8},
                         {ID_SIZE1 + 8, &CZelView::OnGenerateSize9},
                         {ID_CLEAR, &CZelView::OnMazeClear},
                         {ID_MAZE_SOLVE, &CZelView::OnSolve},
                         {ID_GENERATE_SIZE1 + 0, &CZelView::OnGenerateSize1},
                         {ID_GENERATE_SIZE1 + 1, &CZelView::OnGenerateSize2},
                         {ID_GENERATE_SIZE1 + 2, &CZelView::OnGenerateSize3},
                         {ID_GENERATE_SIZE1 + 3, &CZelView::OnGenerateSize4},
                         {ID_GENERATE_SIZE1 + 4, &CZelView::OnGenerateSize5},
                         {ID_GENERATE_SIZE1 + 5, &CZelView::OnGenerateSize6},
                         {ID_GENERATE_SIZE1 + 6, &CZelView::OnGenerateSize7},
                         {ID_GENERATE_SIZE1 + 7, &CZelView::OnGenerateSize8},
                         {ID_GENERATE_SIZE1 + 8, &CZelView::OnGenerateSize9},
                         {ID_MAZE_CLEAR, &CZelView::OnMazeClear},
                         {ID_FILE_SAVE, &CZelView::OnFileSave},
                         {ID_FILE_EXPORT, &CZelView::OnFileExport},
                         {ID_FILE_WORKSHEET, &CZelView::OnFileWorksheet},
                         {ID_VIEW_BLACK_AND_WHITE, &CZelView::OnViewBlackAndWhite},
                         {ID_GENERATE_BY_NUMBER, &CZelView::OnGenerateByNumber},
                         {ID_GENERATE_CUSTOM, &CZelView::OnGenerateCustom},
                         {ID_FILE_PRINT, &CZelView::OnFilePrint},
                         {ID_FILE_PRINT_DIRECT, &CZelView::OnFilePrint},
                         {ID_FILE_PRINT_PREVIEW, &CZelView::OnFilePrintPreview},
                         {ID_MAZE_PLAY, &CZelView::OnPlay},
                     });
    table.BindUpdate(this, {
                               {ID_SOLVE, &CZelView::OnUpdateSolveButton},
                               {ID_MAZE_SOLVE, &CZelView::OnUpdateSolveMenu},
                               {ID_MAZE_PLAY, &CZelView::OnUpdatePlay},
                               {ID_VIEW_BLACK_AND_WHITE, &CZelView::OnUpdateViewBlackAndWhite},
                           });
}

void CZelView::OnInitialUpdate() {
    update();
    m_nTimerId = startTimer(kTimerPeriodMs, Qt::PreciseTimer);
    m_pBitmap = std::make_unique<QImage>(kBitmapSize, kBitmapSize, QImage::Format_RGB32);
    m_pMemDC = std::make_unique<QtImageDC>(m_pBitmap.get());
}

QSize CZelView::DeviceClientSize() const {
    const qreal ratio = devicePixelRatioF();
    return QSize(static_cast<int>(std::ceil(width() * ratio - 0.01)),
                 static_cast<int>(std::ceil(height() * ratio - 0.01)));
}

QColor CZelView::WindowColor() const {
    if (m_style.ink == Ink::Black)
        return Qt::white;
    return palette().color(QPalette::Base);
}

void CZelView::OnPrepareDC(CDC* pDC, bool printing) const {
    if (printing) {
        // A large maze fills the printable area of the session's paper.
        const QSizeF page =
            m_pPrintSession
                ? m_pPrintSession->Printer()->pageLayout().paintRect(QPageLayout::Inch).size()
                : QSizeF(7.5, 10);
        SetPrintedPageMapping(pDC, m_maze, page.width(), page.height());
        return;
    }
    const QSize client = DeviceClientSize();
    const int w = client.width();
    const int h = client.height();
    pDC->SetMapMode(MM_ISOTROPIC);
    const int side = MazeSide(m_maze);
    pDC->SetWindowExt(side, side);
    pDC->SetViewportExt(w, -h);
    pDC->SetViewportOrg(w / 2, h / 2);
}

void CZelView::OnDraw(CDC* pDC) {
    DrawMaze(pDC, 0, 0);
}

void CZelView::DrawMaze(CDC* pDC, int x0, int y0) {
    ::DrawMaze(pDC, m_maze, m_display, x0, y0, m_style);
}

void CZelView::NewMaze(int mazeRings, std::optional<std::uint32_t> seed) {
    m_nMazeRings = mazeRings;
    m_maze.SetRings(mazeRings);
    m_nSeed = seed ? *seed : CMaze::ClockSeed();
    m_maze.Reset();
    m_maze.Generate(m_nSeed);
    m_display.NewMaze();
    m_bSizeChosen = true;
    StopGame();
    InvalidateLayers();
    emit displayStateChanged();
}

QString CZelView::MazeName() const {
    if (!m_display.m_bShown)
        return {};
    return tr("Maze %1").arg(QString::fromStdString(FormatMazeName({m_nMazeRings, m_nSeed})));
}

void CZelView::OnGenerateByNumber() {
    if (const std::optional<MazeId> id = AskMazeNumber(window()))
        NewMaze(id->rings, id->seed);
}

void CZelView::OnGenerateCustom() {
    if (const std::optional<int> rings = AskCustomRings(window(), m_nMazeRings))
        NewMaze(*rings);
}

void CZelView::OnMazeClear() {
    m_maze.Reset();
    m_display.Clear();
    StopGame();
    InvalidateLayers();
    emit displayStateChanged();
}

void CZelView::OnSolve() {
    if (m_game.IsPlaying()) {
        m_game.GiveUp();
        m_pGameTicker->stop();
        emit gameStatusChanged(QString());
    }
    const bool wasSolved = m_display.m_bSolved;
    m_display.OnSolve(m_maze);
    if (!wasSolved && m_display.m_bSolved)
        m_layers.ForgetStepBounds();
    emit displayStateChanged();
}

void CZelView::OnUpdateSolveButton(CCmdUI* pCmdUI) {
    pCmdUI->SetCheck(m_display.SolveButtonState());
}

void CZelView::OnUpdateSolveMenu(CCmdUI* pCmdUI) {
    pCmdUI->SetCheck(m_display.SolveMenuChecked());
}

void CZelView::OnTimer() {
    const int stateBefore = m_display.m_nAnimState;
    const std::optional<MazeDisplay::TickStep> step = m_display.Tick(m_maze.m_nPathLen);
    if (step && m_layers.IsValid()) {
        const QRect box =
            step->erase ? m_layers.EraseStep(step->index) : m_layers.DrawStepsTo(step->index);
        if (!box.isEmpty())
            update(ToWidgetRect(box));
    } else if (step) {
        update();
    }
    if (m_display.m_nAnimState != stateBefore)
        emit displayStateChanged();
}

void CZelView::OnPlay() {
    if (!m_display.m_bShown)
        NewMaze(m_bSizeChosen ? m_nMazeRings : RingsOfSize(kPlaySize));
    if (m_display.m_nAnimState != MazeDisplay::ANIM_HIDDEN) {
        // With the way out on show there would be nothing left to find.
        m_display.HidePath();
        InvalidateLayers();
    }
    StopGame();
    m_game.Start(m_maze);
    SyncTrailLines();
    update();
    setFocus(Qt::OtherFocusReason);
    UpdateGameStatus();
    emit displayStateChanged();
}

void CZelView::OnUpdatePlay(CCmdUI* pCmdUI) {
    pCmdUI->SetCheck(m_game.IsPlaying() ? 1 : 0);
}

qint64 CZelView::GameMilliseconds() const {
    if (m_nSolvedMs >= 0)
        return m_nSolvedMs;
    return m_gameClock.isValid() ? m_gameClock.elapsed() : 0;
}

QString CZelView::GameTimeText(qint64 milliseconds) {
    const qint64 seconds = milliseconds / 1000;
    const QChar zero = QLatin1Char('0');
    if (seconds < 3600)
        return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, zero);
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600)
        .arg(seconds / 60 % 60, 2, 10, zero)
        .arg(seconds % 60, 2, 10, zero);
}

QString CZelView::GameStatusText() const {
    const int moves = m_game.m_nMoves;
    const QString movesText = moves == 1 ? tr("1 move") : tr("%1 moves").arg(moves);
    switch (m_game.m_nState) {
    case MazeGame::GAME_PLAYING:
        return tr("Playing: %1, %2").arg(GameTimeText(GameMilliseconds()), movesText);
    case MazeGame::GAME_SOLVED:
        return tr("Solved in %1 with %2").arg(GameTimeText(GameMilliseconds()), movesText);
    default:
        return QString();
    }
}

QTransform CZelView::ScreenTransform() const {
    StepBoundsDC mapping;
    OnPrepareDC(&mapping, false);
    const double ratio = devicePixelRatioF();
    const double sx = mapping.ScaleX();
    const double sy = mapping.ScaleY();
    const CPoint viewportOrg = mapping.GetViewportOrg();
    const CPoint windowOrg = mapping.GetWindowOrg();
    return QTransform(sx / ratio, 0, 0, sy / ratio, (viewportOrg.x - windowOrg.x * sx) / ratio,
                      (viewportOrg.y - windowOrg.y * sy) / ratio);
}

void CZelView::StopGame() {
    const bool wasShown = m_game.IsShown();
    m_game.Stop();
    SyncTrailLines();
    m_pGameTicker->stop();
    m_gameClock.invalidate();
    m_nSolvedMs = -1;
    ShowBanner(false);
    if (wasShown) {
        update();
        emit gameStatusChanged(QString());
    }
}

void CZelView::OnGameMoved(GameCell markerBefore) {
    const QRectF box = SyncTrailLines() | MarkerBox(markerBefore) | MarkerBox(m_game.Marker());
    m_lastGameUpdate = ToWidgetRect(box);
    update(m_lastGameUpdate);
    if (m_game.m_nMoves > 0 && !m_gameClock.isValid()) {
        m_gameClock.start();
        m_pGameTicker->start();
    }
    if (m_game.m_nState == MazeGame::GAME_SOLVED) {
        m_nSolvedMs = m_gameClock.isValid() ? m_gameClock.elapsed() : 0;
        m_pGameTicker->stop();
        ShowBanner(true);
        emit displayStateChanged();
    }
    UpdateGameStatus();
}

QRectF CZelView::SyncTrailLines() {
    const std::vector<GameCell>& trail = m_game.m_trail;
    std::size_t common = 0;
    while (common < trail.size() && common < m_trailLineCells.size() &&
           trail[common] == m_trailLineCells[common])
        ++common;
    // Line i joins cells i and i + 1 of the trail.
    const std::size_t kept = common > 0 ? common - 1 : 0;
    QRectF changed;
    for (std::size_t i = kept; i < m_trailLineBoxes.size(); ++i)
        changed |= m_trailLineBoxes[i];
    m_trailLines.resize(std::min(kept, m_trailLines.size()));
    m_trailLineBoxes.resize(m_trailLines.size());
    const double pad = GamePens::TRAIL_WIDTH * PenScale(m_maze);
    for (std::size_t i = m_trailLines.size(); i + 1 < trail.size(); ++i) {
        std::vector<GamePoint> line = MazeGame::MoveLine(m_maze, trail[i], trail[i + 1]);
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

QRectF CZelView::MarkerBox(GameCell cell) const {
    if (!m_game.IsShown())
        return QRectF();
    const GamePoint centre = MazeGame::CellCentre(m_maze, cell);
    // The radius with the edge around the dot and a little room.
    const double radius = MazeGame::MarkerRadius(m_maze) * 1.25 + 1;
    return QRectF(centre.x - radius, centre.y - radius, 2 * radius, 2 * radius);
}

QRect CZelView::ToWidgetRect(const QRectF& logicalBox) const {
    if (logicalBox.isNull())
        return QRect();
    // Two pixels more for antialiasing.
    return ScreenTransform().mapRect(logicalBox).toAlignedRect().adjusted(-2, -2, 2, 2);
}

void CZelView::PaintGame(QPainter& painter, const QRect& area) {
    if (!m_game.IsShown())
        return;
    const QTransform transform = ScreenTransform();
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
        trail.moveTo(line.front().x, line.front().y);
        for (std::size_t j = 1; j < line.size(); ++j)
            trail.lineTo(line[j].x, line[j].y);
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ToQColor(TrailColor(m_style)), GamePens::TRAIL_WIDTH * PenScale(m_maze),
                        Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(trail);

    const GamePoint centre = MazeGame::CellCentre(m_maze, m_game.Marker());
    const double radius = MazeGame::MarkerRadius(m_maze);
    painter.setPen(QPen(ToQColor(GamePens::MARKER_EDGE_COLOR), radius * 0.25));
    painter.setBrush(ToQColor(GamePens::MARKER_COLOR));
    painter.drawEllipse(QPointF(centre.x, centre.y), radius, radius);
    painter.restore();
}

QRect CZelView::BannerRect() const {
    QFont bannerFont = font();
    bannerFont.setBold(true);
    bannerFont.setPointSizeF(bannerFont.pointSizeF() * 1.4);
    const QFontMetrics metrics(bannerFont);
    const QSize text = metrics.size(Qt::TextSingleLine, GameStatusText());
    const QSize size(text.width() + 2 * metrics.height(), text.height() + metrics.height());
    return QRect(QPoint((width() - size.width()) / 2, height() - size.height() - metrics.height()),
                 size);
}

void CZelView::PaintBanner(QPainter& painter) {
    QFont bannerFont = font();
    bannerFont.setBold(true);
    bannerFont.setPointSizeF(bannerFont.pointSizeF() * 1.4);
    const QRect rect = BannerRect();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 190));
    painter.drawRoundedRect(rect, rect.height() / 4.0, rect.height() / 4.0);
    painter.setPen(Qt::white);
    painter.setFont(bannerFont);
    painter.drawText(rect, Qt::AlignCenter, GameStatusText());
    painter.restore();
}

void CZelView::ShowBanner(bool shown) {
    if (shown == m_bBannerShown)
        return;
    m_bBannerShown = shown;
    if (shown)
        m_pBannerTimer->start();
    else
        m_pBannerTimer->stop();
    update(BannerRect());
}

void CZelView::UpdateGameStatus() {
    emit gameStatusChanged(GameStatusText());
}

namespace {

// Shows a text in the frame's message pane at once; an empty text shows "Ready".
void setMessageText(QWidget* window, const QString& text) {
    if (auto* frame = qobject_cast<CMainFrame*>(window)) {
        frame->SetMessageText(text);
        if (QStatusBar* bar = frame->statusBar())
            bar->repaint();
    }
}

// The wait cursor, for as long as the object lives.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

void CZelView::OnFileSave() {
    const QString path = AskSaveBitmapFileName(window());
    if (path.isEmpty())
        return;
    setMessageText(window(), tr("Wait..."));
    QThread::msleep(200);

    QString error;
    bool saved = false;
    {
        const WaitCursor wait;
        if (!m_pMemDC) {
            error = tr("There is no memory for the picture.");
        } else {
            DrawPicture(*m_pMemDC, m_maze, m_display, m_style);
            saved = WriteBitmapFile(path, *m_pMemDC, error);
        }
    }
    setMessageText(window(), QString());
    if (!saved) {
        QMessageBox box(QMessageBox::Warning, QString::fromUtf8(StringText(AFX_IDS_APP_TITLE)),
                        tr("The picture could not be saved to %1.\n\n%2")
                            .arg(QDir::toNativeSeparators(path), error),
                        QMessageBox::Ok, window());
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }
}

void CZelView::OnFileExport() {
    ExportPicture(window(), m_maze, m_display, m_style, LocalePaperSize(), MazeTitleText());
}

void CZelView::OnFileWorksheet() {
    if (!m_pWorksheet) {
        m_pWorksheet = std::make_unique<WorksheetPlan>();
        m_pWorksheet->rings = m_nMazeRings;
        m_pWorksheet->count = 10;
        m_pWorksheet->answers = true;
        m_pWorksheet->paper = LocalePaperSize();
    }
    m_pWorksheet->style.ink = m_style.ink;
    MakeWorksheet(window(), *m_pWorksheet);
}

void CZelView::OnViewBlackAndWhite() {
    m_style.ink = m_style.ink == Ink::Black ? Ink::Colour : Ink::Black;
    SetInkSetting(m_style.ink);
    InvalidateLayers();
}

void CZelView::OnUpdateViewBlackAndWhite(CCmdUI* pCmdUI) {
    pCmdUI->SetCheck(m_style.ink == Ink::Black);
}

QString CZelView::MazeTitleText() const {
    return MazeTitle(m_nMazeRings, m_nSeed);
}

PrintSession& CZelView::Printing() {
    if (!m_pPrintSession)
        m_pPrintSession = std::make_unique<PrintSession>();
    return *m_pPrintSession;
}

void CZelView::OnFilePrint() {
    Printing().Print(window(), [this](CDC* pDC) {
        OnPrepareDC(pDC, true);
        OnDraw(pDC);
    });
}

void CZelView::OnFilePrintPreview() {
    Printing().Preview(window(), [this](CDC* pDC) {
        OnPrepareDC(pDC, true);
        OnDraw(pDC);
    });
}

void CZelView::paintEvent(QPaintEvent* event) {
    // The size in device pixels also changes when the window moves to a screen of another
    // pixel ratio.
    m_layers.Ensure(DeviceClientSize(), WindowColor());
    QPainter painter(this);
    const qreal ratio = devicePixelRatioF();
    const QRect target = event->rect();
    const QRectF source(target.x() * ratio, target.y() * ratio, target.width() * ratio,
                        target.height() * ratio);
    painter.drawImage(QRectF(target), m_layers.Walls(), source);
    painter.drawImage(QRectF(target), m_layers.Path(), source);
    PaintGame(painter, target);
    if (m_bBannerShown)
        PaintBanner(painter);
}

void CZelView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    InvalidateLayers();
}

void CZelView::timerEvent(QTimerEvent* event) {
    if (event->timerId() == m_nTimerId)
        OnTimer();
    else
        QWidget::timerEvent(event);
}

void CZelView::keyPressEvent(QKeyEvent* event) {
    std::optional<MazeGame::Key> key;
    switch (event->key()) {
    case Qt::Key_Up:
        key = MazeGame::Key::Up;
        break;
    case Qt::Key_Down:
        key = MazeGame::Key::Down;
        break;
    case Qt::Key_Left:
        key = MazeGame::Key::Left;
        break;
    case Qt::Key_Right:
        key = MazeGame::Key::Right;
        break;
    default:
        break;
    }
    if (m_game.IsPlaying() && key) {
        const GameCell before = m_game.Marker();
        if (m_game.MoveToward(m_maze, *key))
            OnGameMoved(before);
        event->accept();
    } else if (m_game.IsPlaying() && event->key() == Qt::Key_Escape) {
        StopGame();
        emit displayStateChanged();
        event->accept();
    } else {
        QWidget::keyPressEvent(event);
    }
}

void CZelView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !m_game.IsPlaying()) {
        QWidget::mousePressEvent(event);
        return;
    }
    const GameCell before = m_game.Marker();
    const QPointF p = ScreenTransform().inverted().map(event->position());
    if (m_game.Press(m_maze, GamePoint{p.x(), p.y()}))
        OnGameMoved(before);
    event->accept();
}

void CZelView::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton) || !m_game.IsDragging()) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    const GameCell before = m_game.Marker();
    const QPointF p = ScreenTransform().inverted().map(event->position());
    if (m_game.Drag(m_maze, GamePoint{p.x(), p.y()}))
        OnGameMoved(before);
    event->accept();
}

void CZelView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        m_game.Release();
    QWidget::mouseReleaseEvent(event);
}

void CZelView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange)
        InvalidateLayers();
    QWidget::changeEvent(event);
}

void CZelView::InvalidateLayers() {
    m_layers.Invalidate();
    update();
}

QRect CZelView::ToWidgetRect(const QRect& deviceRect) const {
    const qreal ratio = devicePixelRatioF();
    return QRectF(deviceRect.x() / ratio, deviceRect.y() / ratio, deviceRect.width() / ratio,
                  deviceRect.height() / ratio)
        .toAlignedRect();
}
