/*
 * Opens a document by proving that its path can be read; directories and unreadable files are
 * refused with a reason.
 */
#include "zeldoc.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

bool CZelDoc::OnOpenDocument(const QString& path, QString& error) {
    if (QFileInfo(path).isDir()) {
        error = QCoreApplication::translate("CZelDoc", "Is a directory");
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return false;
    }
    Serialize();
    return true;
}
