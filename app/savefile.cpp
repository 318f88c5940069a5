#include "savefile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

bool writeDirectly(const QString& path, const QByteArray& bytes, QString& error) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush()) {
        error = file.errorString();
        return false;
    }
    return true;
}

} // namespace

bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString& error) {
    const QFileInfo target(path);
    if (target.isDir()) {
        error = QStringLiteral("Is a directory");
        return false;
    }
    if (target.exists() && !target.isFile())
        return writeDirectly(path, bytes, error);

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        error = file.errorString();
        return false;
    }
    if (file.write(bytes) != bytes.size()) {
        error = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        error = file.errorString();
        return false;
    }
    return true;
}
