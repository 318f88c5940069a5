#pragma once

#include <QMainWindow>

class CCmdUI;
class CStatusBar;
class CZelView;
class CommandTable;
class QToolBar;

// The main window: the menu bar, the toolbar, the status bar and the view. Its title is the
// program's name and version at all times. It owns the command table through which every menu item,
// toolbar button and accelerator reaches its handler.
class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    explicit CMainFrame(QWidget* parent = nullptr);
    ~CMainFrame() override;

    // Builds the menu bar, toolbar, status bar and view. Returns 0, or -1 on a failure.
    int OnCreate();

    void BindCommands(CommandTable& table);

    void OnHelpInstructions();
    void OnHelpTerms();
    void OnHelpWebPage();
    void OnViewToolbar();
    void OnViewStatusBar();
    void OnUpdateViewToolbar(CCmdUI* pCmdUI);
    void OnUpdateViewStatusBar(CCmdUI* pCmdUI);
    void OnAppExit();

    CommandTable& Commands() { return *m_pCommands; }
    CZelView* View() const { return m_pView; }
    QToolBar* ToolBar() const { return m_pToolBar; }
    CStatusBar* StatusBar() const { return m_pStatusBar; }

protected:
    bool event(QEvent* event) override;

private:
    CommandTable* m_pCommands;
    CStatusBar* m_pStatusBar = nullptr;
    QToolBar* m_pToolBar = nullptr;
    CZelView* m_pView = nullptr;
    bool m_bSettingsFailureShown = false; // told once a run, not at every write
};
