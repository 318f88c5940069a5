#pragma once

#include <QDialog>
#include <QString>
#include <QUrl>

#include <optional>

class QLineEdit;
class QPushButton;

// The address the Web Browser button may open: text that is an absolute http or https address
// with a host, surrounding blanks ignored. Anything else (a local path, file:, a program name,
// an empty box) gives nothing.
std::optional<QUrl> WebAddressToOpen(const QString& text);

// The Web Page dialog: the product's web page address, a button that opens it in the browser,
// and a contact address. Cancel is the default button; there is no OK.
class CMoreDlg : public QDialog {
public:
    explicit CMoreDlg(QWidget* pParent = nullptr);

    // Copied into the edit boxes when the dialog first shows; never read back from them.
    QString m_strUrl;
    QString m_strEmail;

    // The Web Browser button: opens the address box's current text when it is a web address,
    // otherwise says why not and opens nothing. The dialog stays open.
    void OnWebBrowser();

    QLineEdit* UrlEdit() const { return m_pUrlEdit; }
    QLineEdit* EmailEdit() const { return m_pEmailEdit; }
    QPushButton* WebBrowserButton() const { return m_pWebBrowser; }
    QPushButton* CancelButton() const { return m_pCancel; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void DoDataExchange();
    void ShowMessage(const QString& text);

    QPushButton* m_pCancel;
    QLineEdit* m_pUrlEdit;
    QPushButton* m_pWebBrowser;
    QLineEdit* m_pEmailEdit;
    bool m_bExchanged = false;
};
