/*
 * Exercises the help boxes, the web page dialog and the check on web addresses by opening the real
 * dialogs and reading what they show. A modal dialog blocks the test that opens it, so a test
 * first hands WhenModal a callback, which reads or clicks the dialog and closes it, and then makes
 * the call that opens it. Values travel out of the callback through locals captured by reference
 * and are checked after that call returns. The fixture sends settings to a temporary directory,
 * and UrlRecorder stands in for the browser.
 */
#include "aboutdlg.h"
#include "gyrelith_version.h"
#include "helpcommands.h"
#include "modalwatch.h"
#include "moredlg.h"
#include "quoted.h"
#include "settings.h"
#include "windowfixture.h"

#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace {

const char kInstructions[] =
    "This is a program that draws gyreliths.\nIt draws a different maze each time.\n\nPick a "
    "number under the Generate menu or\nclick one of the number buttons on the tool\nbar to "
    "create a maze of a particular size.\n\nYou can resize the window by dragging the\nborder "
    "with the mouse.  The maze will shrink      \nor expand to fit the window.\n\nClick "
    "File>Print to make a printout on paper.\nThen, using a crayon or a colored pencil, "
    "find\nthe path from the starting point at the center\nto the exit at the top.\n\nClick "
    "File>Save to save the image to a file.\n\nIf you want the program to solve the maze\nfor "
    "you, click on the Maze>Solve menu or\nthe striped button on the toolbar.";

const char kTermsFirstParagraph[] =
    "We try our best to create a reliable program,\nbut it is impossible to anticipate all "
    "situations.\nWe are not responsible for direct or indirect\ndamages caused by your using "
    "this program.";

struct Shown {
    QString title;
    QString text;
    // The defaults are what a test sees when no message box opened: empty strings and NoIcon,
    // which fail the title and icon checks.
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Runs show() and reports the message box it opened, closing it with OK.
Shown captureMessageBox(const std::function<void()>& show) {
    Shown shown;
    // Must come before show(), which does not return until the box is closed. Capturing shown by
    // reference is fine because the callback runs while this function is still on the stack.
    WhenModal<QMessageBox>([&shown](QMessageBox* box) {
        shown = {box->windowTitle(), box->text(), box->icon()};
        box->button(QMessageBox::Ok)->click();
    });
    show();
    return shown;
}

// Records the addresses handed to the desktop's URL opening instead of starting a browser.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    UrlRecorder() {
        // Qt keeps one handler per scheme for the whole process and calls it by method name, so
        // open has to remain a slot with this spelling. The schemes the program should refuse are
        // registered too, so that opening one by mistake is recorded instead of launching
        // something.
        for (const char* scheme : {"http", "https", "file", "ftp", "mailto"})
            QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "open");
    }
    ~UrlRecorder() override {
        // Keep this list equal to the constructor's. A scheme left registered would leave Qt
        // pointing at a destroyed object.
        for (const char* scheme : {"http", "https", "file", "ftp", "mailto"})
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

class HelpTest : public ::testing::Test {
protected:
    void SetUp() override {
        WindowTestApp();
        ASSERT_TRUE(m_configDir.isValid());
        // Affects only QSettings objects created afterwards, so it has to run before the code
        // under test reads a setting. A fatal failure above keeps the test body from running.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_configDir.path());
    }
    static void setSetting(const QString& key, const QString& value) {
        // The temporary QSettings is destroyed at the end of the statement, which writes the value
        // out before a dialog opens and reads it.
        QSettings(QStringLiteral("Quillfern"), QStringLiteral("Zel213")).setValue(key, value);
    }

    // GoogleTest builds a new fixture for each test, so settings stored by one test are not seen
    // by the next.
    QTemporaryDir m_configDir;
};

} // namespace

TEST_F(HelpTest, InstructionsShowTheirTextWithEveryLineBreakAndSpace) {
    const Shown shown = captureMessageBox([] { ShowInstructions(nullptr); });
    EXPECT_EQ(shown.title, "Gyrelith Instructions");
    EXPECT_EQ(shown.icon, QMessageBox::Information);
    EXPECT_EQ(shown.text.toStdString(), kInstructions);
}

TEST_F(HelpTest, TermsOfUseAreTwoParagraphsGrantingRoyaltyFreeUse) {
    const Shown shown = captureMessageBox([] { ShowTermsOfUse(nullptr); });
    EXPECT_EQ(shown.title, "Terms of use");
    EXPECT_EQ(shown.icon, QMessageBox::Information);
    // Counts the paragraphs and guards the gap between them. Three line breaks in a row would
    // still give two parts, but the second would begin with '\n', which the check on paragraphs[1]
    // catches.
    const QStringList paragraphs = shown.text.split(QStringLiteral("\n\n"));
    ASSERT_EQ(paragraphs.size(), 2);
    EXPECT_EQ(paragraphs[0].toStdString(), kTermsFirstParagraph);
    EXPECT_FALSE(paragraphs[1].startsWith('\n'));
    EXPECT_TRUE(paragraphs[1].contains(QStringLiteral("royalty")));
}

TEST(WebAddressToOpen, AcceptsOnlyHttpAndHttpsAddresses) {
    const struct {
        const char* text;
        const char* opened; // null: refused
    } cases[] = {
        {"https://gyrelith.example.org/", "https://gyrelith.example.org/"},
        {"http://example.org/mazes?size=9#top", "http://example.org/mazes?size=9#top"},
        {"  HTTPS://Example.org/a  ", "https://example.org/a"},
        {"", nullptr},
        {"   ", nullptr},
        {"/usr/bin/xterm", nullptr},
        {"xterm", nullptr},
        {"file:///etc/passwd", nullptr},
        {"file:/usr/bin/xterm", nullptr},
        {"javascript:alert(1)", nullptr},
        {"ftp://example.org/", nullptr},
        {"mailto:gyrelith@example.org", nullptr},
        {"www.example.org", nullptr},
        {"http://", nullptr},
        {"https:relative/path", nullptr},
        {"https://exa mple.org/", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<QUrl> url = WebAddressToOpen(QString::fromUtf8(c.text));
        if (c.opened) {
            ASSERT_TRUE(url.has_value());
            EXPECT_EQ(url->toString().toStdString(), c.opened);
        } else {
            EXPECT_FALSE(url.has_value());
        }
    }
}

TEST_F(HelpTest, WebPageDialogHasItsControlsInTabOrderWithCancelAsDefault) {
    CMoreDlg dlg;
    EXPECT_EQ(dlg.windowTitle(), "Web Page");
    EXPECT_EQ(dlg.CancelButton()->text(), "Cancel");
    EXPECT_EQ(dlg.WebBrowserButton()->text(), "Web Browser");
    EXPECT_TRUE(dlg.CancelButton()->isDefault());
    EXPECT_FALSE(dlg.WebBrowserButton()->isDefault());
    EXPECT_FALSE(dlg.UrlEdit()->isReadOnly());
    EXPECT_FALSE(dlg.EmailEdit()->isReadOnly());

    QStringList statics;
    for (const QLabel* label : dlg.findChildren<QLabel*>())
        statics << label->text();
    // Compares the order of the labels as well as their wording, line break and spaces included.
    EXPECT_EQ(statics, QStringList({"Please click the Web Browser button to visit the Gyrelith web "
                                    "page and check the availability of version upgrades or "
                                    "download other shareware. \nNo private information willl be "
                                    "transmitted.",
                                    "Please email questions or comments to:"}));

    // The focus chain is a ring that also holds widgets Tab skips, so those without Qt::TabFocus
    // are left out. The walk starts at Cancel and ends on coming back to it, hence do-while: a
    // plain while would stop before the first step.
    QList<QWidget*> tabOrder;
    QWidget* w = dlg.CancelButton();
    do {
        if (w->focusPolicy() & Qt::TabFocus)
            tabOrder << w;
        w = w->nextInFocusChain();
    } while (w != dlg.CancelButton());
    EXPECT_EQ(tabOrder, QList<QWidget*>({dlg.CancelButton(), dlg.UrlEdit(), dlg.WebBrowserButton(),
                                         dlg.EmailEdit()}));
}

TEST_F(HelpTest, WebPageDialogShowsTheSettingsEachTimeItOpens) {
    setSetting("Settings/WebPageUrl", "https://mazes.example.net/gyrelith");
    setSetting("Settings/ContactEmail", "mazes@example.net");
    // The first round leaves an edited address behind when it cancels. The second round must show
    // the stored one again, which proves that edits are neither saved nor carried over to the next
    // dialog.
    for (int round = 0; round < 2; ++round) {
        QString url, email;
        WhenModal<CMoreDlg>([&](CMoreDlg* dlg) {
            url = dlg->UrlEdit()->text();
            email = dlg->EmailEdit()->text();
            dlg->UrlEdit()->setText(QStringLiteral("https://edited.example.net/"));
            dlg->CancelButton()->click();
        });
        ShowWebPageDialog(nullptr);
        EXPECT_EQ(url, "https://mazes.example.net/gyrelith");
        EXPECT_EQ(email, "mazes@example.net");
    }
}

TEST_F(HelpTest, WebPageSettingsHaveDefaultsWhenUnset) {
    // The temporary directory holds no settings here, so this reads the built-in default, which
    // has to pass the same check as a typed address or the button would refuse it.
    EXPECT_TRUE(WebAddressToOpen(WebPageAddressSetting()).has_value());
    EXPECT_TRUE(ContactAddressSetting().contains('@'));
}

// Return in a line edit passes to the dialog, which clicks its default button. That is Cancel, so
// exec() gives Rejected and no browser is started.
TEST_F(HelpTest, EnterInEitherEditBoxClosesTheWebPageDialog) {
    for (const bool inEmail : {false, true}) {
        SCOPED_TRACE(inEmail ? "email box" : "address box");
        // Shows that the callback pressed the key, so that a dialog rejected for some other reason
        // does not pass.
        bool reached = false;
        WhenModal<CMoreDlg>([&](CMoreDlg* dlg) {
            reached = true;
            QLineEdit* edit = inEmail ? dlg->EmailEdit() : dlg->UrlEdit();
            edit->setFocus();
            QTest::keyClick(edit, Qt::Key_Return);
        });
        CMoreDlg dlg;
        EXPECT_EQ(dlg.exec(), QDialog::Rejected);
        EXPECT_TRUE(reached);
    }
}

TEST_F(HelpTest, WebBrowserOpensTheEditedHttpsAddress) {
    UrlRecorder recorder;
    WhenModal<CMoreDlg>([](CMoreDlg* dlg) {
        dlg->UrlEdit()->setText(QStringLiteral("https://edited.example.net/page"));
        dlg->WebBrowserButton()->click();
        // Opening the page leaves the dialog up, so the callback still has to click Cancel for
        // ShowWebPageDialog to return.
        EXPECT_TRUE(dlg->isVisible());
        dlg->CancelButton()->click();
    });
    ShowWebPageDialog(nullptr);
    EXPECT_EQ(recorder.opened, QList<QUrl>({QUrl("https://edited.example.net/page")}));
}

TEST_F(HelpTest, WebBrowserRefusesLocalPathsAndFileAddressesWithAMessage) {
    // 3016 characters: 11 of scheme, 3000 of filler, then a line break and a terminal escape
    // sequence. It tests shortening and the quoting of control characters together.
    const std::string longText = "javascript:" + std::string(3000, 'x') + "\n\x1b[2J";
    for (const char* text :
         {"/usr/bin/xterm", "file:///usr/bin/xterm", "xterm", "", longText.c_str()}) {
        SCOPED_TRACE(std::string(text).substr(0, 40));
        UrlRecorder recorder;
        QString message;
        WhenModal<CMoreDlg>([&](CMoreDlg* dlg) {
            dlg->UrlEdit()->setText(QString::fromUtf8(text));
            // Set up inside the outer callback and before the click, because the click blocks
            // until the message box is closed. Only then can Cancel close the dialog beneath it.
            WhenModal<QMessageBox>([&](QMessageBox* box) {
                message = box->text();
                box->button(QMessageBox::Ok)->click();
            });
            dlg->WebBrowserButton()->click();
            dlg->CancelButton()->click();
        });
        ShowWebPageDialog(nullptr);
        EXPECT_TRUE(recorder.opened.isEmpty());
        EXPECT_TRUE(message.contains(QStringLiteral("http://")));
        // What was typed, quoted short on one line.
        if (*text) {
            EXPECT_TRUE(message.startsWith(Quoted(QString::fromUtf8(text)) + QLatin1Char(' ')))
                << message.toStdString();
        }
        // Holds for the 3016-character text too, so the message cannot grow with what was typed.
        EXPECT_LT(message.size(), 200);
    }
}

TEST_F(HelpTest, AboutBoxShowsIconVersionAndCopyright) {
    CAboutDlg dlg;
    EXPECT_EQ(dlg.windowTitle(), "About Gyrelith");
    QStringList texts;
    bool icon = false;
    for (const QLabel* label : dlg.findChildren<QLabel*>()) {
        // Only the label holding the icon has a pixmap; the others are gathered as text, in the
        // order findChildren returns them.
        if (!label->pixmap().isNull())
            icon = true;
        else
            texts << label->text();
    }
    EXPECT_TRUE(icon);
    // Fatal, because the lines below index the list.
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts[0], "Gyrelith Version " GYRELITH_VERSION);
    EXPECT_TRUE(texts[1].startsWith(QStringLiteral("Copyright")));
    const QList<QPushButton*> buttons = dlg.findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons[0]->text(), "OK");
    EXPECT_TRUE(buttons[0]->isDefault());
}

TEST_F(HelpTest, HelpMenuAndToolbarCommandsOpenTheirBoxes) {
    StartedWindow w;
    const struct {
        int command;
        const char* title;
    } cases[] = {
        {ID_HELP_INSTRUCTIONS, "Gyrelith Instructions"},
        {ID_HELP_TERMS, "Terms of use"},
        {ID_HELP_WEBPAGE, "Web Page"},
        {ID_APP_ABOUT, "About Gyrelith"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        QString title;
        QWidget* owner = nullptr;
        // QMessageBox derives from QDialog, so one callback serves both the message boxes and the
        // dialogs, and reject() closes either kind. If a command opens nothing, title stays empty
        // and owner null, and both checks fail.
        WhenModal<QDialog>([&](QDialog* dialog) {
            title = dialog->windowTitle();
            owner = dialog->parentWidget();
            dialog->reject();
        });
        w.Trigger(c.command);
        EXPECT_EQ(title, c.title);
        // Each box must belong to the main window, so that it is modal to it and stays above it.
        EXPECT_EQ(owner, w.frame);
    }
}

#include "help_test.moc"
