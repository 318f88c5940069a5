#include "savedialog.h"

#include <QFileDialog>
#include <QFileInfo>

namespace {

bool hasWildcards(const QString& name) {
    return name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?'));
}

} // namespace

QString AskSaveBitmapFileName(QWidget* parent) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("bmp"));
    dialog.selectFile(QStringLiteral("*.bmp"));
    for (;;) {
        if (dialog.exec() != QDialog::Accepted)
            return QString();
        const QString path = dialog.selectedFiles().value(0);
        const QString name = QFileInfo(path).fileName();
        if (path.isEmpty())
            return QString();
        if (!hasWildcards(name))
            return path;
        dialog.setNameFilter(name);
        dialog.selectFile(name);
    }
}
