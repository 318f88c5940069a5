#pragma once

#include <QString>

class QWidget;

// The save dialog of File > Save: starts with the name "*.bmp", gives a name typed without an
// extension ".bmp", and asks before an existing file is replaced. A name with wildcards is
// taken as a pattern for the files listed, and the dialog stays open. Returns the chosen
// path, or an empty text when the user cancels.
QString AskSaveBitmapFileName(QWidget* parent);
