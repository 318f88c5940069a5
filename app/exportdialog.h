#pragma once

#include <QString>

class CMaze;
class MazeDisplay;
class QPageSize;
class QWidget;
struct MazeStyle;

// File > Export: asks for a file name and type, PNG, SVG or PDF, then writes the picture of
// maze as display shows it through WritePictureFile, as --export writes it, with PDF pages on
// paper and title in the file's description. A failure is shown with the file's name and the
// reason. Returns the path written, or an empty text.
QString ExportPicture(QWidget* parent, const CMaze& maze, const MazeDisplay& display,
                      const MazeStyle& style, const QPageSize& paper, const QString& title);
