/*
 * Lays out the About box in dialog units, so that its fixed size and the positions of its labels,
 * icon and button follow the dialog's font.
 */
#include "aboutdlg.h"

#include "dialogunits.h"
#include "gyrelith_version.h"
#include "helptexts.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>

CAboutDlg::CAboutDlg(QWidget* pParent) : QDialog(pParent) {
    setWindowTitle(HelpTexts::Text(HelpTexts::ABOUT_CAPTION));
    const DialogUnits du(font());

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("icon"));
    const QRect iconRect = du.Rect(11, 17, 20, 20);
    // Horizontal and vertical units scale differently, so the smaller side is used to keep the
    // icon square. With base units 7 and 16, 20 by 20 becomes 35 by 40 pixels, and side is 35.
    const int side = qMin(iconRect.width(), iconRect.height());
    icon->setGeometry(iconRect.x(), iconRect.y(), side, side);
    icon->setPixmap(QIcon(QStringLiteral(":/icons/gyrelith.svg")).pixmap(QSize(side, side)));

    auto* version = new QLabel(
        HelpTexts::Text(HelpTexts::ABOUT_VERSION).arg(QStringLiteral(GYRELITH_VERSION)), this);
    // Stops QLabel from detecting and interpreting markup in the text.
    version->setTextFormat(Qt::PlainText);
    version->setGeometry(du.Rect(40, 10, 119, 8));

    auto* copyright = new QLabel(HelpTexts::Text(HelpTexts::ABOUT_COPYRIGHT), this);
    copyright->setTextFormat(Qt::PlainText);
    copyright->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    copyright->setWordWrap(true);
    copyright->setGeometry(du.Rect(40, 25, 128, 15));

    auto* ok = new QPushButton(HelpTexts::Text(HelpTexts::OK), this);
    ok->setGeometry(du.Rect(178, 7, 50, 14));
    ok->setDefault(true);
    ok->setFocus();
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    setFixedSize(du.Size(235, 55));
}
