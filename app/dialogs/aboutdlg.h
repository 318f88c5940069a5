#pragma once

#include <QDialog>

// The About box: the application icon, the version line, a copyright line and OK.
class CAboutDlg : public QDialog {
public:
    explicit CAboutDlg(QWidget* pParent = nullptr);
};
