/*
 * Runs the help commands: two show a titled text through showInformation(), and two build a dialog
 * on the stack and block in exec() until it closes.
 */
#include "helpcommands.h"

#include "aboutdlg.h"
#include "helptexts.h"
#include "messagebox.h"
#include "moredlg.h"
#include "settings.h"

#include <QMessageBox>

namespace {

void showInformation(QWidget* parent, const char* title, const char* text) {
    ShowMessage(parent, QMessageBox::Information, HelpTexts::Text(text), HelpTexts::Text(title));
}

} // namespace

void ShowInstructions(QWidget* parent) {
    showInformation(parent, HelpTexts::INSTRUCTIONS_TITLE, HelpTexts::INSTRUCTIONS);
}

void ShowTermsOfUse(QWidget* parent) {
    showInformation(parent, HelpTexts::TERMS_TITLE, HelpTexts::TERMS);
}

void ShowWebPageDialog(QWidget* parent) {
    CMoreDlg dlg(parent);
    // Both addresses must be set before exec(), because the dialog copies them into its boxes when
    // first shown.
    dlg.m_strUrl = WebPageAddressSetting();
    dlg.m_strEmail = ContactAddressSetting();
    dlg.exec();
}

void ShowAboutBox(QWidget* parent) {
    CAboutDlg dlg(parent);
    dlg.exec();
}
