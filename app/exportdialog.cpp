/*
 * Asks for a file name and a picture type, writes the maze's picture there and reports a failure
 * in a message box. kTypes ties the steps together: its order is that of the filters offered, and
 * the index that AskSaveFileName sets picks the format from the same table.
 */
#include "exportdialog.h"

#include "commands.h"
#include "export.h"
#include "savedialog.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>

namespace {

struct ExportType {
    PictureFormat format;
    const char* filter;
};
// The texts are only marked for translation here; ExportPicture translates them when it runs, with
// the same context, "ExportDialog".
constexpr ExportType kTypes[] = {
    {PictureFormat::Png, QT_TRANSLATE_NOOP("ExportDialog", "PNG picture (*.png)")},
    {PictureFormat::Svg, QT_TRANSLATE_NOOP("ExportDialog", "SVG drawing (*.svg)")},
    {PictureFormat::Pdf, QT_TRANSLATE_NOOP("ExportDialog", "PDF document (*.pdf)")},
};

} // namespace

QString ExportPicture(QWidget* parent, const CMaze& maze, const MazeDisplay& display,
                      const MazeStyle& style, const QPageSize& paper, const QString& title) {
    std::vector<SaveFileType> types;
    for (const ExportType& type : kTypes)
        types.push_back({QCoreApplication::translate("ExportDialog", type.filter),
                         PictureFormatExtension(type.format)});
    // Offers PNG first. A typed extension decides over the filter: "maze.svg" sets 1 even with the
    // PNG filter selected.
    int type = 0;
    const QString path =
        AskSaveFileName(parent, QCoreApplication::translate("ExportDialog", "Export"), types, type);
    if (path.isEmpty())
        return QString();

    QString error;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool written =
        WritePictureFile(FilePath(path), MazePicture(maze, display, title),
                         {.format = kTypes[type].format, .paper = paper, .style = style}, error);
    // Restored before the message box, which would otherwise show the wait cursor.
    QApplication::restoreOverrideCursor();
    if (!written) {
        QMessageBox box(QMessageBox::Warning, QString::fromUtf8(StringText(AFX_IDS_APP_TITLE)),
                        QCoreApplication::translate(
                            "ExportDialog", "The picture could not be exported to %1.\n\n%2")
                            .arg(QDir::toNativeSeparators(path), error),
                        QMessageBox::Ok, parent);
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return QString();
    }
    return path;
}
