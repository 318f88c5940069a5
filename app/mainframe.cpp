/*
 * Builds the main window and connects its parts. Menus and toolbar take their actions from one
 * command table, so an item and a button with the same id lead to the same command. The view's
 * signals feed the status bar and make the table refresh the state of its commands. OnCreate must
 * succeed before the toolbar, status bar or view is used, as the constructor leaves those pointers
 * null.
 */
#include "mainframe.h"

#include "cmdui.h"
#include "commands.h"
#include "commandtable.h"
#include "helpcommands.h"
#include "messagebox.h"
#include "pointerdistance.h"
#include "settings.h"
#include "statusbar.h"
#include "zelview.h"

#include <QApplication>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QStatusTipEvent>
#include <QToolBar>

// The table is a child of the frame, so Qt deletes it with the window.
CMainFrame::CMainFrame(QWidget* parent) : QMainWindow(parent), m_pCommands(new CommandTable(this)) {
    setObjectName(QStringLiteral("mainframe"));
    setWindowTitle(ProgramTitle());
    setWindowIcon(QIcon(QString::fromUtf8(kAppIcon)));
}

CMainFrame::~CMainFrame() = default;

int CMainFrame::OnCreate() {
    for (const TopMenu& topMenu : kMenuBar) {
        QMenu* menu = menuBar()->addMenu(WindowText(topMenu.title));
        for (const MenuItem& item : topMenu.items) {
            // Submenus go one level deep: their items are added as plain actions, with no test for
            // a separator or a further submenu.
            if (!item.submenu.empty()) {
                QMenu* submenu = menu->addMenu(WindowText(item.text));
                for (const MenuItem& subitem : item.submenu)
                    submenu->addAction(m_pCommands->Action(subitem.id));
                // Check marks and the like are brought up to date just before the menu shows, not
                // at each change.
                connect(submenu, &QMenu::aboutToShow, m_pCommands, &CommandTable::UpdateCommandUI);
            } else if (item.id == ID_SEPARATOR) {
                menu->addSeparator();
            } else {
                menu->addAction(m_pCommands->Action(item.id));
            }
        }
        connect(menu, &QMenu::aboutToShow, m_pCommands, &CommandTable::UpdateCommandUI);
    }

    m_pToolBar = new QToolBar(this);
    // QMainWindow's saveState and restoreState know a toolbar by its object name, so the name has
    // to stay the same from run to run.
    m_pToolBar->setObjectName(QStringLiteral("toolbar%1").arg(AFX_IDW_TOOLBAR));
    m_pToolBar->setWindowTitle(tr("Toolbar"));
    m_pToolBar->setMovable(true);
    m_pToolBar->setFloatable(true);
    m_pToolBar->setAllowedAreas(Qt::AllToolBarAreas);
    for (const ToolbarButton& button : kToolbar) {
        if (button.id == ID_SEPARATOR)
            m_pToolBar->addSeparator();
        else
            m_pToolBar->addAction(m_pCommands->Action(button.id));
    }
    addToolBar(Qt::TopToolBarArea, m_pToolBar);
    // The toolbar can also be hidden without the command, from the window's own context menu, and
    // the check mark must follow.
    connect(m_pToolBar, &QToolBar::visibilityChanged, m_pCommands, &CommandTable::UpdateCommandUI);

    m_pStatusBar = new CStatusBar(this);
    // Leaves before the view is made and any command is bound, so after -1 the frame is not
    // usable.
    if (!m_pStatusBar->SetIndicators(kIndicators))
        return -1;
    setStatusBar(m_pStatusBar);

    m_pView = new CZelView(this);
    setCentralWidget(m_pView);
    connect(m_pView, &CZelView::displayStateChanged, m_pCommands, &CommandTable::UpdateCommandUI);
    connect(m_pView, &CZelView::displayStateChanged, m_pStatusBar,
            [this] { m_pStatusBar->SetMazeName(m_pView->MazeName()); });
    connect(m_pView, &CZelView::gameStatusChanged, m_pStatusBar, &CStatusBar::SetIdleText);
    connect(&m_pView->Pointer(), &PointerDistance::textChanged, m_pStatusBar,
            &CStatusBar::SetPointerText);
    // Painted at once: the view goes on working without returning to the event loop.
    connect(m_pView, &CZelView::statusMessage, m_pStatusBar, [this](const QString& text) {
        m_pStatusBar->SetMessageText(text);
        m_pStatusBar->repaint();
    });

    connect(&SettingsSaveReport::Instance(), &SettingsSaveReport::failed, this,
            [this](const QString& text) {
                // Later failures are dropped, so a setting that cannot be written does not keep
                // replacing the message pane's text.
                if (m_bSettingsFailureShown)
                    return;
                m_bSettingsFailureShown = true;
                m_pStatusBar->SetMessageText(text);
            });

    // The view first, then the frame, then the application: a command goes to the first of
    // them that handles it.
    m_pView->BindCommands(*m_pCommands);
    BindCommands(*m_pCommands);
    return 0;
}

void CMainFrame::BindCommands(CommandTable& table) {
    table.Bind(this, {
                         {ID_HELP_WEBPAGE, &CMainFrame::OnHelpWebPage},
                         {ID_HELP_INSTRUCTIONS, &CMainFrame::OnHelpInstructions},
                         {ID_HELP_TERMS, &CMainFrame::OnHelpTerms},
                         {ID_VIEW_TOOLBAR, &CMainFrame::OnViewToolbar},
                         {ID_VIEW_STATUS_BAR, &CMainFrame::OnViewStatusBar},
                         {ID_APP_EXIT, &CMainFrame::OnAppExit},
                     });
    // Only the two commands with a check mark need an update handler here.
    table.BindUpdate(this, {
                               {ID_VIEW_TOOLBAR, &CMainFrame::OnUpdateViewToolbar},
                               {ID_VIEW_STATUS_BAR, &CMainFrame::OnUpdateViewStatusBar},
                           });
}

void CMainFrame::OnHelpInstructions() {
    ShowInstructions(this);
}

void CMainFrame::OnHelpTerms() {
    ShowTermsOfUse(this);
}

void CMainFrame::OnHelpWebPage() {
    ShowWebPageDialog(this);
}

void CMainFrame::OnViewToolbar() {
    // isHidden tells whether the bar itself was hidden; isVisible would also be false while the
    // whole window is not shown, and the toggle would then go the wrong way.
    m_pToolBar->setHidden(!m_pToolBar->isHidden());
}

void CMainFrame::OnViewStatusBar() {
    m_pStatusBar->setHidden(!m_pStatusBar->isHidden());
}

void CMainFrame::OnUpdateViewToolbar(CCmdUI* pCmdUI) {
    // Asks isHidden as the toggle does, so that mark and command agree.
    pCmdUI->SetCheck(!m_pToolBar->isHidden());
}

void CMainFrame::OnUpdateViewStatusBar(CCmdUI* pCmdUI) {
    pCmdUI->SetCheck(!m_pStatusBar->isHidden());
}

void CMainFrame::OnAppExit() {
    // Takes the same way as the window's close button, through the close event.
    close();
}

bool CMainFrame::event(QEvent* event) {
    if (event->type() == QEvent::StatusTip) {
        // Prompts go to the message pane; an empty tip (the mouse left the item) shows "Ready".
        if (m_pStatusBar)
            m_pStatusBar->SetMessageText(static_cast<QStatusTipEvent*>(event)->tip());
        // The event ends here; QMainWindow would otherwise show the tip through its own status bar
        // handling.
        return true;
    }
    return QMainWindow::event(event);
}
