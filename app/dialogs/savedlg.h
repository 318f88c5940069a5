#pragma once

#include <QString>

#include <vector>

class QWidget;

// The save dialog of File > Save: starts with the name "*.bmp", gives a name typed without an
// extension ".bmp", and asks before an existing file is replaced. A name with wildcards is
// taken as a pattern for the files listed, and the dialog stays open. Returns the chosen
// path, or an empty text when the user cancels.
QString AskSaveBitmapFileName(QWidget* parent);

// A kind of file the save dialog offers: its filter, such as "PNG picture (*.png)", and its
// extension without the dot.
struct SaveFileType {
    QString filter;
    QString suffix;
};

// The save dialog of File > Export and File > Worksheet: offers the types, starting with the
// one at index type, and suggests name. A name that ends in the extension of one of the types
// is of that type; any other name gets the extension of the type chosen in the dialog, and
// replacing a file of the name so made is asked about. Returns the path and sets type to its
// index, or returns an empty text when the user cancels.
QString AskSaveFileName(QWidget* parent, const QString& caption,
                        const std::vector<SaveFileType>& types, int& type,
                        const QString& name = QString());
