/*
 * The widget that shows the maze turns commands, keys and mouse input into changes of the maze,
 * its display state and its style, and paints the result from cached layers. A change of the maze
 * or its look drops the layers through InvalidateLayers, and the next paint builds them again; a
 * pan or zoom only hands them a new viewport. A timer moves the drawing of the way out forward and
 * repaints just the box it touched. The layers and the zoom work in device pixels, while Qt's
 * paint events and update calls use widget pixels, so several methods convert by the device pixel
 * ratio.
 */
#include "zelview.h"

#include "cmdui.h"
#include "commands.h"
#include "customsizedlg.h"
#include "distancelegend.h"
#include "mazedrawing.h"
#include "mazename.h"
#include "mazenumberdlg.h"
#include "mazesize.h"
#include "mazetitle.h"
#include "pointerdistance.h"
#include "qtdc.h"
#include "settings.h"
#include "statisticsdlg.h"
#include "stepboundsdc.h"
#include "zoompan.h"

#include <QAction>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QTimerEvent>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kTimerPeriodMs = 15;
// The view grows no larger than this, in pixels each way, so that its layers stay bounded.
constexpr int kLargestViewSide = 8192;
constexpr int kPlaySize = 5;       // the size Play makes when none was chosen
constexpr int kWholeWayMs = 10000; // a long way is shown whole in about this time

} // namespace

// The helpers receive the maze, display and style once, here, so later code changes those members
// in place. The mapping is passed as a function because it changes with each pan, zoom and resize;
// it uses m_pZoom, so it must not be called before that exists.
CZelView::CZelView(QWidget* parent)
    : QWidget(parent), m_layers(m_maze, m_display, m_style),
      m_pPlay(new PlayOverlay(this, m_maze, m_style, [this] { return ScreenTransform(); })),
      m_pZoom(new ZoomPan(this)), m_pFiles(new FileCommands(this, *this)),
      m_pPointer(new PointerDistance(this, m_maze, m_display, m_style,
                                     [this] { return ScreenTransform(); })) {
    setObjectName(QStringLiteral("view"));
    // Qt then erases nothing before a paint, so paintEvent has to cover the whole exposed area
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus);
    setMinimumSize(1, 1);
    setMaximumSize(kLargestViewSide, kLargestViewSide);
    m_style.ink = InkSetting();
    m_style.distanceColours = CellColoursSetting();
    // Remembers a map even while the colours are off, so that switching them on again brings back
    // the last one chosen.
    m_colourMap = m_style.distanceColours.value_or(ColourMapSetting());
    connect(m_pPlay, &PlayOverlay::statusChanged, this, &CZelView::gameStatusChanged);
    connect(m_pPlay, &PlayOverlay::ended, this, &CZelView::displayStateChanged);
    connect(m_pPlay, &PlayOverlay::markerMoved, this, &CZelView::FollowMarker);
    connect(m_pFiles, &FileCommands::statusMessage, this, &CZelView::statusMessage);
    connect(this, &CZelView::displayStateChanged, m_pPointer, &PointerDistance::Refresh);
    connect(m_pZoom, &ZoomPan::changed, m_pPointer, &PointerDistance::Refresh);
    m_layers.SetWallsReadyHandler([this] { update(); });
    // A pan only needs a repaint; displayStateChanged goes out just when the scale changed too.
    connect(m_pZoom, &ZoomPan::changed, this, [this](bool scaled) {
        m_layers.SetView(m_pZoom->View());
        update();
        if (scaled)
            emit displayStateChanged();
    });
    m_pZoom->SetMaze(MazeSide(m_maze), RingWidth(m_maze));
}

CZelView::~CZelView() = default;

void CZelView::OnInitialUpdate() {
    update();
    // StepsPerTick reckons with this period, and Qt's default coarse timer may stray from it by
    // some per cent.
    m_nTimerId = startTimer(kTimerPeriodMs, Qt::PreciseTimer);
    m_pBitmap = std::make_unique<QImage>(CLASSIC_SIDE, CLASSIC_SIDE, QImage::Format_RGB32);
    m_pMemDC = std::make_unique<QtImageDC>(m_pBitmap.get());
}

QSize CZelView::DeviceClientSize() const {
    const qreal ratio = devicePixelRatioF();
    // Rounds part pixels up, but takes off 0.01 first against floating-point error: 100 at ratio
    // 1.1 comes to slightly more than 110 and would otherwise become 111. A true fraction still
    // rounds up, as 499.5 does to 500.
    return QSize(static_cast<int>(std::ceil(width() * ratio - 0.01)),
                 static_cast<int>(std::ceil(height() * ratio - 0.01)));
}

QColor CZelView::WindowColor() const {
    // Black ink needs a light ground, which the palette of a dark theme would not give.
    if (m_style.ink == Ink::Black)
        return Qt::white;
    return palette().color(QPalette::Base);
}

// With print info the mapping comes from the page alone, so the zoom on screen has no effect on
// paper; without it the current viewport is used.
void CZelView::OnPrepareDC(CDC* pDC, const CPrintInfo* pInfo) const {
    if (pInfo) {
        // A large maze fills the printable area.
        const QSizeF page = pInfo->printableInches;
        SetPrintedPageMapping(pDC, m_maze, page.width(), page.height());
        return;
    }
    m_pZoom->View().Apply(pDC);
}

void CZelView::DrawPrintedPage(CDC* pDC, const CPrintInfo& info) {
    OnPrepareDC(pDC, &info);
    OnDraw(pDC);
    // The legend needs the device painter, which only a QtDC offers; with another kind of DC it is
    // left out.
    if (auto* qt = dynamic_cast<QtDC*>(pDC); qt && m_display.m_bShown)
        DrawDistanceLegend(qt->DevicePainter(), m_maze, m_style);
}

void CZelView::SyncClientSize() {
    const QSize client = DeviceClientSize();
    const Viewport& view = m_pZoom->View();
    // Both sides are compared as at least 1, so an empty client matches a viewport of 1 by 1
    // instead of being set again at each paint.
    if (std::max(1, client.width()) != view.ClientWidth() ||
        std::max(1, client.height()) != view.ClientHeight())
        m_pZoom->SetClient(client.width(), client.height());
}

void CZelView::DrawMaze(CDC* pDC, int x0, int y0) {
    ::DrawMaze(pDC, m_maze, Shown(), x0, y0, m_style);
}

void CZelView::NewMaze(int mazeRings, std::optional<std::uint32_t> seed) {
    NewMaze(m_choice.Id(mazeRings, seed ? *seed : CMaze::ClockSeed()));
}

// The maze is made before SetMaze measures it, and the signal comes last so that its receivers
// find the new maze, zoom and layers in place.
void CZelView::NewMaze(const MazeId& id) {
    m_id = id;
    MakeMaze(m_maze, id);
    m_display.NewMaze();
    m_bSizeChosen = true;
    m_pPlay->Stop();
    SyncClientSize();
    m_pZoom->SetMaze(MazeSide(m_maze), RingWidth(m_maze));
    InvalidateLayers();
    emit displayStateChanged();
}

void CZelView::ShowCopy(const CMaze& maze, const MazeDisplay& display, const MazeStyle& style) {
    m_maze = maze;
    m_display = display;
    m_style = style;
    SyncClientSize();
    // The zoom stays as it is over a maze of the same square and rings.
    const Viewport& view = m_pZoom->View();
    if (MazeSide(m_maze) != view.Side() || RingWidth(m_maze) != view.RingWidth())
        m_pZoom->SetMaze(MazeSide(m_maze), RingWidth(m_maze));
    InvalidateLayers();
}

QString CZelView::MazeName() const {
    if (!m_display.m_bShown)
        return {};
    return tr("Maze %1").arg(QString::fromStdString(FormatMazeName(Id())));
}

void CZelView::OnGenerateByNumber() {
    if (const std::optional<MazeId> id = AskMazeNumber(window()))
        NewMaze(*id);
}

// The choice is kept even when no maze is shown and then applies to the next one. A maze on view
// is replaced at once by one of the same size with a new clock seed.
void CZelView::OnGenerateStyle(Carving carving) {
    m_choice.ChooseStyle(carving);
    if (m_display.m_bShown)
        NewMaze(m_id.cellRings);
}

void CZelView::OnGenerateBraid(int braid) {
    m_choice.ChooseBraid(braid);
    NewMazeAsChosen();
}

void CZelView::NewMazeAsChosen() {
    if (m_display.m_bShown)
        NewMaze(m_id.cellRings);
}

void CZelView::OnGenerateDifficulty(DifficultyLevel level) {
    m_choice.ChooseDifficulty(level);
    if (m_display.m_bShown)
        NewMaze(m_id.cellRings);
}

void CZelView::OnMazeStatistics() {
    if (m_display.m_bShown)
        ShowStatistics(window(), m_maze, Id());
}

void CZelView::OnGenerateCustom() {
    if (const std::optional<int> rings = AskCustomRings(window(), m_id.cellRings))
        NewMaze(*rings);
}

// m_id and m_bSizeChosen stay as they are, so a later Play makes a maze of the size last chosen.
void CZelView::OnMazeClear() {
    m_maze.Reset();
    m_display.Clear();
    m_pPlay->Stop();
    InvalidateLayers();
    emit displayStateChanged();
}

void CZelView::OnSolve() {
    m_pPlay->GiveUp();
    const bool wasSolved = m_display.m_bSolved;
    m_display.OnSolve(m_maze);
    // Only the step from unsolved to solved drops the bounds; a repeated Solve keeps them.
    if (!wasSolved && m_display.m_bSolved)
        m_layers.ForgetStepBounds();
    emit displayStateChanged();
}

// A maze of a listed size advances one step a tick. For others the division rounds up: 10000 steps
// give (150000 + 9999) / 10000 = 15 a tick, so 667 ticks of 15 ms, about ten seconds. An empty
// path gives 0, which max raises to 1.
int StepsPerTick(int cellRings, int pathLen) {
    if (SizeOfRings(cellRings) != 0)
        return 1;
    return std::max(1, (pathLen * kTimerPeriodMs + kWholeWayMs - 1) / kWholeWayMs);
}

void CZelView::OnTimer() {
    const int stateBefore = m_display.m_nAnimState;
    QRect box;
    bool all = false;
    for (int i = StepsPerTick(m_id.cellRings, m_maze.m_nPathLen); i > 0; --i) {
        const std::optional<MazeDisplay::TickStep> step = m_display.Tick(m_maze.m_nPathLen);
        if (!step)
            break;
        // Without valid layers there is no picture to add the step to, so the whole view is
        // repainted and the paint builds the layers from the current state. Otherwise the boxes of
        // all steps in this tick are joined into one update.
        if (m_layers.IsValid())
            box |=
                step->erase ? m_layers.EraseStep(step->index) : m_layers.DrawStepsTo(step->index);
        else
            all = true;
    }
    if (all)
        update();
    else if (!box.isEmpty())
        update(ToWidgetRect(box));
    if (m_display.m_nAnimState != stateBefore)
        emit displayStateChanged();
}

void CZelView::FollowMarker() {
    const GamePoint centre = MazeGame::CellCentre(m_maze, m_pPlay->Game().Marker());
    // ScreenTransform yields widget pixels; multiplying by the ratio turns them back into the
    // device pixels that the zoom works in.
    m_pZoom->Follow(ScreenTransform().map(QPointF(centre.x, centre.y)) * devicePixelRatioF());
}

void CZelView::OnPlay() {
    // Has to come before Start: NewMaze stops any game, and the name passed to Start is that of
    // the new maze.
    if (!m_display.m_bShown)
        NewMaze(m_bSizeChosen ? m_id.cellRings : RingsOfSize(kPlaySize));
    if (m_display.m_nAnimState != MazeDisplay::ANIM_HIDDEN) {
        // With the way out on show there would be nothing left to find.
        m_display.HidePath();
        InvalidateLayers();
    }
    m_pPlay->Start(QString::fromStdString(FormatMazeName(Id())));
    setFocus(Qt::OtherFocusReason);
    emit displayStateChanged();
}

// Prepares a DC that serves only to carry the mapping, then reads it back as a matrix to widget
// pixels. With ratio 2, scale 4, viewport origin 300 and window origin 0, x = 10 maps to 10 * 2 +
// 150 = 170, which is device pixel 340.
QTransform CZelView::ScreenTransform() const {
    StepBoundsDC mapping;
    OnPrepareDC(&mapping);
    const double ratio = devicePixelRatioF();
    const double sx = mapping.ScaleX();
    const double sy = mapping.ScaleY();
    const CPoint viewportOrg = mapping.GetViewportOrg();
    const CPoint windowOrg = mapping.GetWindowOrg();
    return QTransform(sx / ratio, 0, 0, sy / ratio, (viewportOrg.x - windowOrg.x * sx) / ratio,
                      (viewportOrg.y - windowOrg.y * sy) / ratio);
}

void CZelView::OnViewBlackAndWhite() {
    m_style.ink = m_style.ink == Ink::Black ? Ink::Colour : Ink::Black;
    SetInkSetting(m_style.ink);
    InvalidateLayers();
}

void CZelView::OnViewColourByDistance() {
    if (m_style.distanceColours)
        m_style.distanceColours.reset();
    else
        m_style.distanceColours = m_colourMap;
    SetCellColoursSetting(m_style.distanceColours);
    InvalidateLayers();
    m_pPointer->Refresh();
}

void CZelView::OnViewColourMap(Palette palette) {
    m_colourMap = palette;
    SetColourMapSetting(palette);
    // Choosing the map already in use needs no redraw. With the colours off the optional is empty
    // and equals no palette, so choosing a map also switches them on.
    if (m_style.distanceColours == palette)
        return;
    const bool wereOff = !m_style.distanceColours;
    m_style.distanceColours = palette;
    SetCellColoursSetting(palette);
    InvalidateLayers();
    if (wereOff)
        m_pPointer->Refresh();
}

void CZelView::OnUpdateViewColourMap(CCmdUI* pCmdUI, Palette palette) {
    pCmdUI->SetCheck(m_colourMap == palette ? 1 : 0);
    // Black ink draws every map as the grey ramp.
    pCmdUI->Enable(m_style.ink != Ink::Black);
}

// Makes the same preparations as paintEvent, so that the wait covers the tiles for the present
// size and background.
void CZelView::WaitForTiles() {
    SyncClientSize();
    m_layers.Ensure(DeviceClientSize(), WindowColor());
    m_layers.WaitForTiles();
}

void CZelView::paintEvent(QPaintEvent* event) {
    // The size in device pixels also changes when the window moves to a screen of another
    // pixel ratio.
    SyncClientSize();
    m_layers.Ensure(DeviceClientSize(), WindowColor());
    QPainter painter(this);
    const qreal ratio = devicePixelRatioF();
    const QRect target = event->rect();
    // The exposed part in device pixels: at ratio 1.5, a width of 100 becomes 150. The path is
    // given this rectangle rounded outwards, so that no edge pixel is missed.
    const QRectF source(target.x() * ratio, target.y() * ratio, target.width() * ratio,
                        target.height() * ratio);
    painter.drawImage(QRectF(target), m_layers.Walls(), source);
    // The order sets what lies on top: walls first, then the way out, then the game.
    m_layers.PaintPath(painter, source.toAlignedRect(), ratio);
    m_pPlay->Paint(painter, target, WindowColor());
}

void CZelView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The tiles of the walls stay good for any size at the same scale.
    const QSize client = DeviceClientSize();
    m_pZoom->SetClient(client.width(), client.height());
}

void CZelView::timerEvent(QTimerEvent* event) {
    if (event->timerId() == m_nTimerId)
        OnTimer();
    else
        QWidget::timerEvent(event);
}

void CZelView::keyPressEvent(QKeyEvent* event) {
    // The game is asked first, and the zoom sees only the keys that it declines.
    if (m_pPlay->KeyPress(event) || m_pZoom->KeyPress(event))
        event->accept();
    else
        QWidget::keyPressEvent(event);
}

void CZelView::keyReleaseEvent(QKeyEvent* event) {
    if (m_pZoom->KeyRelease(event))
        event->accept();
    else
        QWidget::keyReleaseEvent(event);
}

void CZelView::mousePressEvent(QMouseEvent* event) {
    // Left drags are the game's, unless Space is held; middle drags pan.
    if (m_pZoom->MousePress(event) || m_pPlay->MousePress(event))
        event->accept();
    else
        QWidget::mousePressEvent(event);
}

void CZelView::mouseMoveEvent(QMouseEvent* event) {
    // Told of each move before the drags are tried, so the pointer's place stays current during a
    // pan or a game.
    m_pPointer->MovedTo(event->position());
    if (m_pZoom->MouseMove(event) || m_pPlay->MouseMove(event))
        event->accept();
    else
        QWidget::mouseMoveEvent(event);
}

void CZelView::mouseReleaseEvent(QMouseEvent* event) {
    // The game gets the release only when the zoom did not take it.
    if (!m_pZoom->MouseRelease(event))
        m_pPlay->MouseRelease(event);
    QWidget::mouseReleaseEvent(event);
}

void CZelView::leaveEvent(QEvent* event) {
    m_pPointer->Left();
    QWidget::leaveEvent(event);
}

void CZelView::wheelEvent(QWheelEvent* event) {
    // With no maze shown there is nothing to zoom, and the event goes on to the default handling.
    if (m_display.m_bShown && m_pZoom->Wheel(event))
        event->accept();
    else
        QWidget::wheelEvent(event);
}

bool CZelView::event(QEvent* event) {
    // The type is tested first, which makes the cast below valid.
    if (event->type() == QEvent::NativeGesture && m_display.m_bShown &&
        m_pZoom->Gesture(static_cast<QNativeGestureEvent*>(event)))
        return true;
    return QWidget::event(event);
}

void CZelView::changeEvent(QEvent* event) {
    // The layers are drawn on the palette's base colour, so a change of theme makes them stale.
    if (event->type() == QEvent::PaletteChange)
        InvalidateLayers();
    QWidget::changeEvent(event);
}

// Call this after changing the maze, the style or the path's state other than by a tick. It draws
// nothing itself: Ensure does that at the next paint.
void CZelView::InvalidateLayers() {
    m_pPointer->Forget();
    m_layers.Invalidate();
    update();
}

// Rounds outwards so that the update covers each touched pixel: at ratio 1.5, device pixels 10 to
// 20 span 6.67 to 13.33 and become 6 to 14.
QRect CZelView::ToWidgetRect(const QRect& deviceRect) const {
    const qreal ratio = devicePixelRatioF();
    return QRectF(deviceRect.x() / ratio, deviceRect.y() / ratio, deviceRect.width() / ratio,
                  deviceRect.height() / ratio)
        .toAlignedRect();
}
