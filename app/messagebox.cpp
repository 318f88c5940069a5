/*
 * Takes the program's title from the first line of a string resource and shows plain-text message
 * boxes that block until closed.
 */
#include "messagebox.h"

#include "commands.h"

QString ProgramTitle() {
    return QString::fromUtf8(StringText(IDR_MAINFRAME)).section(QLatin1Char('\n'), 0, 0);
}

void ShowMessage(QWidget* parent, QMessageBox::Icon icon, const QString& text,
                 const QString& title) {
    QMessageBox box(icon, title.isNull() ? ProgramTitle() : title, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
