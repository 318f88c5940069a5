#pragma once

#include <QStatusBar>

#include <span>
#include <vector>

class QLabel;
class QTimer;

// The frame's status bar: a message pane that stretches, then one pane per lock-key
// indicator, lit while its key is on and greyed otherwise or where the state cannot be read.
class CStatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit CStatusBar(QWidget* parent = nullptr);

    // Gives the bar its panes, left to right: ID_SEPARATOR for the message pane, then
    // ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL. Returns false for an unknown one.
    bool SetIndicators(std::span<const int> ids);

    // The message pane's text; an empty text shows the idle message.
    void SetMessageText(const QString& text);
    // The idle message: the text that the message pane shows when no other is set, "Ready"
    // when text is empty. Shown at once while the pane shows the idle message.
    void SetIdleText(const QString& text);
    // What the pointer is over, shown in the place of "Ready" while text is not empty: below
    // any message and below an idle message of the game's, which keep the pane.
    void SetPointerText(const QString& text);
    QString MessageText() const;
    QLabel* Pane(int id) const;
    // The pane before the lock keys that names the maze on show ("Maze 5-1234"); hidden while
    // text is empty.
    void SetMazeName(const QString& text);
    QString MazeName() const;

    // Reads the lock keys again and lights or greys their panes.
    void UpdateIndicators();

private:
    void ShowIdleText();

    struct PaneEntry {
        int id;
        QLabel* label;
    };
    std::vector<PaneEntry> m_panes;
    QLabel* m_message = nullptr;
    QLabel* m_mazeName = nullptr;
    QString m_idleText;
    QString m_pointerText;
    bool m_bIdle = true;
    QTimer* m_poll = nullptr;
};
