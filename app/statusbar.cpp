/*
 * Shows a message, the name of the maze and the state of the lock keys. SetIndicators builds the
 * panes and has to come first, as a message set before it does not appear in the new pane. After
 * that the message pane holds the text of SetMessageText or, while m_bIdle is true, the one that
 * ShowIdleText picks. A timer calls UpdateIndicators so that the lock-key panes follow the
 * keyboard.
 */
#include "statusbar.h"

#include "commands.h"
#include "commandtable.h"
#include "lockkeys.h"

#include <QFontMetrics>
#include <QLabel>
#include <QTimer>

namespace {

constexpr int kIndicatorPollMs = 250;

std::optional<LockKey> keyOfIndicator(int id) {
    switch (id) {
    case ID_INDICATOR_CAPS:
        return LockKey::Caps;
    case ID_INDICATOR_NUM:
        return LockKey::Num;
    case ID_INDICATOR_SCRL:
        return LockKey::Scroll;
    default:
        return std::nullopt;
    }
}

// Gives pane the sunken frame of a status bar pane. At a fractional screen scale a pane may start
// mid-pixel, and a frame line on its very edge then falls outside its clip; one pixel inside,
// every line shows.
void setPaneFrame(QLabel* pane) {
    pane->setFrameShape(QFrame::StyledPanel);
    pane->setFrameShadow(QFrame::Sunken);
    // QFrame keeps this rectangle as margins from the widget's edges, so the inset of one pixel
    // holds when the pane is resized later.
    pane->setFrameRect(pane->rect().adjusted(1, 1, -1, -1));
}

} // namespace

CStatusBar::CStatusBar(QWidget* parent) : QStatusBar(parent), m_poll(new QTimer(this)) {
    setObjectName(QStringLiteral("statusbar"));
    m_poll->setInterval(kIndicatorPollMs);
    connect(m_poll, &QTimer::timeout, this, &CStatusBar::UpdateIndicators);
}

// At an unknown id the panes already added stay in the bar, and the timer is not started.
bool CStatusBar::SetIndicators(std::span<const int> ids) {
    for (const int id : ids) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("pane%1").arg(id));
        if (id == ID_SEPARATOR) {
            m_message = label;
            label->setText(WindowText(AFX_IDS_IDLEMESSAGE));
            addWidget(label, 1);
        } else if (keyOfIndicator(id)) {
            const QString text = WindowText(id);
            label->setText(text);
            label->setAlignment(Qt::AlignCenter);
            setPaneFrame(label);
            label->setMinimumWidth(label->fontMetrics().horizontalAdvance(text) + 14);
            addPermanentWidget(label);
        } else {
            // The label is already a child of the bar and would otherwise stay there outside the
            // layout.
            delete label;
            return false;
        }
        m_panes.push_back({id, label});
    }
    UpdateIndicators();
    // Caps stands for all the lock keys: when its state cannot be read now, the timer stays off
    // and the panes change only when something else calls UpdateIndicators.
    if (LockKeyState(LockKey::Caps))
        m_poll->start();
    return true;
}

void CStatusBar::SetMessageText(const QString& text) {
    m_bIdle = text.isEmpty();
    if (!m_message)
        return;
    if (m_bIdle)
        ShowIdleText();
    else
        m_message->setText(text);
}

void CStatusBar::SetIdleText(const QString& text) {
    m_idleText = text;
    if (m_bIdle)
        ShowIdleText();
}

void CStatusBar::SetPointerText(const QString& text) {
    m_pointerText = text;
    if (m_bIdle)
        ShowIdleText();
}

// The first text that is not empty wins: with the idle text "Solved" and the pointer text "Exit"
// the pane shows "Solved", and "Exit" once the idle text is cleared.
void CStatusBar::ShowIdleText() {
    if (!m_message)
        return;
    if (!m_idleText.isEmpty())
        m_message->setText(m_idleText);
    else if (!m_pointerText.isEmpty())
        m_message->setText(m_pointerText);
    else
        m_message->setText(WindowText(AFX_IDS_IDLEMESSAGE));
}

QString CStatusBar::MessageText() const {
    return m_message ? m_message->text() : QString();
}

// The label of the maze's name is not in m_panes, so no id finds it here.
QLabel* CStatusBar::Pane(int id) const {
    for (const PaneEntry& pane : m_panes) {
        if (pane.id == id)
            return pane.label;
    }
    return nullptr;
}

void CStatusBar::UpdateIndicators() {
    for (const PaneEntry& pane : m_panes) {
        if (const std::optional<LockKey> key = keyOfIndicator(pane.id))
            pane.label->setEnabled(LockKeyState(*key).value_or(false));
    }
}

void CStatusBar::SetMazeName(const QString& text) {
    if (!m_mazeName) {
        m_mazeName = new QLabel(this);
        m_mazeName->setObjectName(QStringLiteral("mazeName"));
        setPaneFrame(m_mazeName);
        m_mazeName->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // Right after the message pane, the one widget that is not permanent.
        insertPermanentWidget(m_message ? 1 : 0, m_mazeName);
    }
    m_mazeName->setText(text);
    // An empty name hides the label but keeps it for the next name.
    m_mazeName->setVisible(!text.isEmpty());
}

QString CStatusBar::MazeName() const {
    return m_mazeName ? m_mazeName->text() : QString();
}
