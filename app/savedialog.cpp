#include "savedialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace {

const char kSuffix[] = "bmp";

bool hasWildcards(const QString& name) {
    return name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?'));
}

bool confirmReplace(QWidget* parent, const QString& path) {
    return QMessageBox::warning(parent, QStringLiteral("Save"),
                                QStringLiteral("%1 already exists.\nDo you want to replace it?")
                                    .arg(QFileInfo(path).fileName()),
                                QMessageBox::Yes | QMessageBox::No,
                                QMessageBox::No) == QMessageBox::Yes;
}

} // namespace

QString AskSaveBitmapFileName(QWidget* parent) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QLatin1String(kSuffix));
    dialog.selectFile(QStringLiteral("*.bmp"));
    for (;;) {
        if (dialog.exec() != QDialog::Accepted)
            return QString();
        QString path = dialog.selectedFiles().value(0);
        if (path.isEmpty())
            return QString();
        const QString name = QFileInfo(path).fileName();
        if (hasWildcards(name)) {
            dialog.setNameFilter(name);
            dialog.selectFile(name);
            continue;
        }
        // Some dialogs leave the default suffix off (Qt's own when a folder of the typed name
        // exists in the working directory; some desktop portals always), and then they have
        // not asked about replacing the file the name with the suffix names.
        if (!name.contains(QLatin1Char('.'))) {
            path += QLatin1Char('.') + QLatin1String(kSuffix);
            if (QFileInfo::exists(path) && !confirmReplace(&dialog, path))
                continue;
        }
        return path;
    }
}
