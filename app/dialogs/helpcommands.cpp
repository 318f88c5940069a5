#include "helpcommands.h"

#include "aboutdlg.h"
#include "helptexts.h"
#include "moredlg.h"
#include "settings.h"

#include <QMessageBox>

namespace {

void showInformation(QWidget* parent, const char* title, const char* text) {
    QMessageBox box(QMessageBox::Information, HelpTexts::Text(title), HelpTexts::Text(text),
                    QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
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
    dlg.m_strUrl = WebPageAddressSetting();
    dlg.m_strEmail = ContactAddressSetting();
    dlg.exec();
}

void ShowAboutBox(QWidget* parent) {
    CAboutDlg dlg(parent);
    dlg.exec();
}
