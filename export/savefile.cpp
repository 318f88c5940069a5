#include "savefile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

bool writeDirectly(const QString& path, const std::function<bool(QIODevice&)>& write,
                   QString& error) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !write(file) || !file.flush()) {
        error = file.errorString();
        return false;
    }
    return true;
}

} // namespace

// QIODevice::write returns a short count, with no error, when the disk fills or the file size
// limit is reached part way; writing the rest then fails with the system's reason.
bool WriteAll(QIODevice& device, const char* data, qint64 count) {
    qint64 done = 0;
    while (done < count) {
        const qint64 n = device.write(data + done, count - done);
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString& error) {
    return WriteFileAtomically(
        path, [&bytes](QIODevice& file) { return WriteAll(file, bytes.constData(), bytes.size()); },
        error);
}

bool WriteFileAtomically(const QString& path, const std::function<bool(QIODevice&)>& write,
                         QString& error) {
    const QFileInfo target(path);
    if (target.isDir()) {
        error = QStringLiteral("Is a directory");
        return false;
    }
    if (target.exists() && !target.isFile())
        return writeDirectly(path, write, error);

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        error = file.errorString();
        return false;
    }
    if (!write(file)) {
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
