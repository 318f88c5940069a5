#include "savefile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// QIODevice::write returns a short count, with no error, when the disk fills or the file size
// limit is reached part way; writing the rest then fails with the system's reason.
bool writeAll(QFileDevice& file, const QByteArray& bytes) {
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

bool writeDirectly(const QString& path, const QByteArray& bytes, QString& error) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !writeAll(file, bytes) || !file.flush()) {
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
    if (!writeAll(file, bytes)) {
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
