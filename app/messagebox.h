#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

// The program's name and version, the title of the main window and of its message boxes.
QString ProgramTitle();

// A message box over parent with the icon, the text and an OK button, shown until it is closed.
// The text is shown as it is, never as rich text, so that file names and reasons show exactly.
// The title is the program's name unless one is given.
void ShowMessage(QWidget* parent, QMessageBox::Icon icon, const QString& text,
                 const QString& title = QString());
