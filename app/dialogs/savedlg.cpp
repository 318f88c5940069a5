#include "savedlg.h"

#include "pictureformat.h"
#include "quoted.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include <algorithm>

namespace {

bool hasWildcards(const QString& name) {
    return name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?'));
}

bool confirmReplace(QWidget* parent, const QString& path) {
    return QMessageBox::warning(parent, QCoreApplication::translate("SaveDialog", "Save"),
                                QCoreApplication::translate(
                                    "SaveDialog", "%1 already exists.\nDo you want to replace it?")
                                    .arg(Quoted(QFileInfo(path).fileName())),
                                QMessageBox::Yes | QMessageBox::No,
                                QMessageBox::No) == QMessageBox::Yes;
}

// Shows dialog and returns the file chosen; empty when it was cancelled or none was chosen.
QString chosenFile(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}

} // namespace

QString AskSaveBitmapFileName(QWidget* parent) {
    const QString suffix = PictureFormatExtension(PictureFormat::Bmp);
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(suffix);
    dialog.selectFile(QStringLiteral("*.") + suffix);
    for (;;) {
        QString path = chosenFile(dialog);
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
            path += QLatin1Char('.') + suffix;
            if (QFileInfo::exists(path) && !confirmReplace(&dialog, path))
                continue;
        }
        return path;
    }
}

QString AskSaveFileName(QWidget* parent, const QString& caption,
                        const std::vector<SaveFileType>& types, int& type, const QString& name) {
    QStringList filters;
    for (const SaveFileType& t : types)
        filters << t.filter;
    const auto typeOfFilter = [&filters](const QString& filter) {
        return std::max<int>(0, static_cast<int>(filters.indexOf(filter)));
    };
    QFileDialog dialog(parent, caption);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    const int first = type >= 0 && type < int(types.size()) ? type : 0;
    dialog.selectNameFilter(filters.value(first));
    dialog.setDefaultSuffix(types[first].suffix);
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, &types, typeOfFilter](const QString& filter) {
                         dialog.setDefaultSuffix(types[typeOfFilter(filter)].suffix);
                     });
    if (!name.isEmpty())
        dialog.selectFile(name);
    for (;;) {
        QString path = chosenFile(dialog);
        if (path.isEmpty())
            return QString();
        // A pattern names no file to write; the dialog stays open.
        if (hasWildcards(QFileInfo(path).fileName()))
            continue;
        const QString suffix = QFileInfo(path).suffix();
        for (int i = 0; i < int(types.size()); ++i) {
            if (suffix.compare(types[i].suffix, Qt::CaseInsensitive) == 0) {
                type = i;
                return path;
            }
        }
        // The dialog asked about replacing the name as it was typed, not about this one.
        const int chosen = typeOfFilter(dialog.selectedNameFilter());
        path += QLatin1Char('.') + types[chosen].suffix;
        if (QFileInfo::exists(path) && !confirmReplace(&dialog, path))
            continue;
        type = chosen;
        return path;
    }
}
