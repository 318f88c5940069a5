#include "exportdialog.h"

#include "commands.h"
#include "export.h"
#include "savedialog.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>

namespace {

struct ExportType {
    PictureFormat format;
    const char* filter;
};
constexpr ExportType kTypes[] = {
    {PictureFormat::Png, "PNG picture (*.png)"},
    {PictureFormat::Svg, "SVG drawing (*.svg)"},
    {PictureFormat::Pdf, "PDF document (*.pdf)"},
};

} // namespace

QString ExportPicture(QWidget* parent, const CMaze& maze, const MazeDisplay& display,
                      const MazeStyle& style, const QPageSize& paper, const QString& title) {
    std::vector<SaveFileType> types;
    for (const ExportType& type : kTypes)
        types.push_back({QString::fromUtf8(type.filter), PictureFormatExtension(type.format)});
    int type = 0;
    const QString path = AskSaveFileName(parent, QStringLiteral("Export"), types, type);
    if (path.isEmpty())
        return QString();

    QString error;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool written = WritePictureFile(FilePath(path), kTypes[type].format, maze, display, paper,
                                          title, error, style);
    QApplication::restoreOverrideCursor();
    if (!written) {
        QMessageBox box(QMessageBox::Warning, QString::fromUtf8(StringText(AFX_IDS_APP_TITLE)),
                        QStringLiteral("The picture could not be exported to %1.\n\n%2")
                            .arg(QDir::toNativeSeparators(path), error),
                        QMessageBox::Ok, parent);
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return QString();
    }
    return path;
}
