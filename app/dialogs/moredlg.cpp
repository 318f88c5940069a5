/*
 * Lays out the Web Page dialog at fixed positions and opens the typed address in the browser. The
 * caller sets m_strUrl and m_strEmail after construction and before the first show, when showEvent
 * copies them into the boxes. From then on only the boxes count: OnWebBrowser reads the current
 * text, has WebAddressToOpen judge it, and either opens the result or shows a warning.
 */
#include "moredlg.h"

#include "dialogunits.h"
#include "helptexts.h"
#include "messagebox.h"
#include "quoted.h"

#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

std::optional<QUrl> WebAddressToOpen(const QString& text) {
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    // StrictMode keeps QUrl from repairing a malformed address. A host name typed without a scheme
    // counts as relative and is refused here.
    if (!url.isValid() || url.isRelative() || url.host().isEmpty())
        return std::nullopt;
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return std::nullopt;
    return url;
}

namespace {

QLabel* makeStatic(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The labels get fixed rectangles, so long texts have to wrap to fit them.
    label->setWordWrap(true);
    return label;
}

} // namespace

CMoreDlg::CMoreDlg(QWidget* pParent) : QDialog(pParent) {
    setWindowTitle(HelpTexts::Text(HelpTexts::WEBPAGE_CAPTION));
    // Measured once from the font in force now; a later font change does not move the controls.
    const DialogUnits du(font());

    // Created in tab order.
    m_pCancel = new QPushButton(HelpTexts::Text(HelpTexts::CANCEL), this);
    m_pCancel->setGeometry(du.Rect(180, 90, 56, 15));
    // Enter pressed in an edit box therefore closes the dialog and does not open the address.
    m_pCancel->setDefault(true);

    makeStatic(HelpTexts::Text(HelpTexts::WEBPAGE_INVITATION), this)
        ->setGeometry(du.Rect(7, 7, 229, 37));

    m_pUrlEdit = new QLineEdit(this);
    m_pUrlEdit->setObjectName(QStringLiteral("IDC_WEBPAGE_URL"));
    m_pUrlEdit->setGeometry(du.Rect(6, 50, 168, 15));

    m_pWebBrowser = new QPushButton(HelpTexts::Text(HelpTexts::WEB_BROWSER), this);
    m_pWebBrowser->setObjectName(QStringLiteral("IDC_WEB_BROWSER"));
    m_pWebBrowser->setGeometry(du.Rect(180, 50, 56, 15));

    makeStatic(HelpTexts::Text(HelpTexts::WEBPAGE_EMAIL_PROMPT), this)
        ->setGeometry(du.Rect(6, 78, 138, 10));

    m_pEmailEdit = new QLineEdit(this);
    m_pEmailEdit->setObjectName(QStringLiteral("IDC_EMAIL"));
    m_pEmailEdit->setGeometry(du.Rect(6, 90, 168, 15));

    // Each call places its second widget right after its first, so the chain has to be set from
    // front to back.
    setTabOrder(m_pCancel, m_pUrlEdit);
    setTabOrder(m_pUrlEdit, m_pWebBrowser);
    setTabOrder(m_pWebBrowser, m_pEmailEdit);
    setFixedSize(du.Size(243, 120));

    connect(m_pCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_pWebBrowser, &QPushButton::clicked, this, &CMoreDlg::OnWebBrowser);
}

void CMoreDlg::showEvent(QShowEvent* event) {
    // The texts are set after the constructor has run, so copying waits for the first show. The
    // flag keeps a later hide and show from overwriting what was typed.
    if (!m_bExchanged) {
        DoDataExchange();
        m_bExchanged = true;
        m_pCancel->setFocus();
    }
    QDialog::showEvent(event);
}

void CMoreDlg::DoDataExchange() {
    m_pUrlEdit->setText(m_strUrl);
    m_pEmailEdit->setText(m_strEmail);
}

void CMoreDlg::OnWebBrowser() {
    const QString text = m_pUrlEdit->text();
    const std::optional<QUrl> url = WebAddressToOpen(text);
    if (!url) {
        ShowMessage(
            text.trimmed().isEmpty()
                ? HelpTexts::Text(HelpTexts::NO_WEB_ADDRESS)
                : HelpTexts::Text(HelpTexts::NOT_A_WEB_ADDRESS).arg(Quoted(text.trimmed())));
        return;
    }
    // Success means that the desktop took the request, not that the page loaded.
    if (!QDesktopServices::openUrl(*url))
        ShowMessage(HelpTexts::Text(HelpTexts::BROWSER_FAILED).arg(Quoted(url->toString())));
}

// Hides the free function of the same name, which is why the call inside needs the leading ::.
void CMoreDlg::ShowMessage(const QString& text) {
    ::ShowMessage(this, QMessageBox::Warning, text, windowTitle());
}
