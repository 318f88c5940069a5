#pragma once

#include "worksheet.h"

#include <QString>

class QWidget;

// File > Worksheet from start to end: the dialog with the choices of plan, the file name, then
// the PDF made with a progress dialog whose Cancel stops it and leaves no file; a failure is
// shown with the file's name and the reason. Once written, offers to open the file through the
// desktop. plan keeps the choices for the next time. Returns the path written, or an empty
// text.
QString MakeWorksheet(QWidget* parent, WorksheetPlan& plan);
