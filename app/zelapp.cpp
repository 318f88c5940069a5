/*
 * Run opens the window system, then InitInstance prepares the settings and texts and has OnFileNew
 * build a document, a frame and its view. A named file is opened only after the frame exists, and
 * if either fails Run returns 1 without entering the event loop. On the way, m_pMainFrame is the
 * sign of success: null means that no window can be shown.
 */
#include "zelapp.h"

#include "commands.h"
#include "commandtable.h"
#include "helpcommands.h"
#include "mainframe.h"
#include "messagebox.h"
#include "quoted.h"
#include "settings.h"
#include "translations.h"
#include "windowsystemstart.h"
#include "zeldoc.h"
#include "zelview.h"

#include <QApplication>
#include <QLocale>
#include <QMessageBox>
#include <QScreen>

CZelApp::CZelApp() = default;

CZelApp::~CZelApp() = default;

bool CZelApp::InitInstance(const QString& fileName) {
    // Comes first because the view reads its ink and colour settings while it is being
    // constructed.
    ApplySettingsIdentity();
    // Before any window exists, so that every window text is in the user's language.
    if (!m_pTranslations)
        m_pTranslations = std::make_unique<Translations>(QLocale());

    if (!ProcessShellCommand(fileName))
        return false;
    // Three quarters of the screen, as the platform's default window placement gives.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        m_pMainFrame->resize(screen->availableSize() * 3 / 4);
    m_pMainFrame->show();
    return true;
}

bool CZelApp::ProcessShellCommand(const QString& fileName) {
    OnFileNew();
    if (!m_pMainFrame)
        return false;
    if (fileName.isEmpty())
        return true;
    QString error;
    if (!m_pDocument->OnOpenDocument(fileName, error)) {
        ShowMessage(nullptr, QMessageBox::Critical,
                    tr("Cannot open %1:\n%2.").arg(Quoted(fileName), error));
        m_pMainFrame.reset();
        return false;
    }
    return true;
}

void CZelApp::OnFileNew() {
    m_pDocument = std::make_unique<CZelDoc>();
    m_pDocument->OnNewDocument();
    auto frame = std::make_unique<CMainFrame>();
    // An early return leaves m_pMainFrame as it was, null at the start, which ProcessShellCommand
    // takes as failure.
    if (frame->OnCreate() != 0)
        return;
    frame->Commands().Bind(this, {
                                     {ID_APP_ABOUT, &CZelApp::OnAppAbout},
                                 });
    frame->View()->OnInitialUpdate();
    frame->Commands().UpdateCommandUI();
    m_pMainFrame = std::move(frame);
}

void CZelApp::OnAppAbout() {
    ShowAboutBox(m_pMainFrame.get());
}

int CZelApp::Run(int& argc, char** argv, const QString& fileName) {
    // The order of these locals matters: the watch must begin before QApplication opens the
    // platform, and app comes last so that its widgets are destroyed before the QApplication.
    WindowSystemStart start(argc, argv);
    QApplication application(argc, argv);
    start.Opened();
    CZelApp app;
    if (!app.InitInstance(fileName))
        return 1;
    return QApplication::exec();
}
