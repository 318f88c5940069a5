#pragma once

#include <QObject>
#include <QString>

#include <memory>

class CMainFrame;
class CZelDoc;
class Translations;

// The application: sets the settings' organisation and application names, creates the
// document, the main frame and its view, and handles the commands that belong to no window.
class CZelApp : public QObject {
    Q_OBJECT
public:
    CZelApp();
    ~CZelApp() override;

    // Starts the program. fileName, when not empty, is opened as a document (nothing is read
    // from it). Returns false when the program must end at once; a message has then been shown.
    bool InitInstance(const QString& fileName = QString());

    void OnAppAbout();
    // Creates the document and the main frame with its view; not bound to a command, since
    // replacing the frame from one of its own commands would destroy it mid-command.
    void OnFileNew();

    CMainFrame* MainFrame() const { return m_pMainFrame.get(); }

    // Runs the window until it closes; returns the program's exit status.
    static int Run(int& argc, char** argv, const QString& fileName);

private:
    bool ProcessShellCommand(const QString& fileName);

    std::unique_ptr<Translations> m_pTranslations;
    std::unique_ptr<CZelDoc> m_pDocument;
    std::unique_ptr<CMainFrame> m_pMainFrame;
};
