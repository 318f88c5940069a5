#pragma once

class QAction;

// What a command-update handler may change about one command's menu item or toolbar button.
class CCmdUI {
public:
    CCmdUI(int id, QAction* action) : m_nID(id), m_pAction(action) {}

    // 0 released or no check mark, 1 pressed or checked, 2 indeterminate (a greyed image that
    // still works; in a menu shown as unchecked).
    void SetCheck(int check);
    void Enable(bool on);

    int m_nID;

private:
    QAction* m_pAction;
};

// The check state that SetCheck last gave action (0 when never set).
int CheckState(const QAction* action);
