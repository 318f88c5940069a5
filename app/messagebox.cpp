#include "messagebox.h"

#include "commands.h"

void ShowMessage(QWidget* parent, QMessageBox::Icon icon, const QString& text,
                 const QString& title) {
    QMessageBox box(icon, title.isNull() ? QString::fromUtf8(StringText(AFX_IDS_APP_TITLE)) : title,
                    text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
