#pragma once

#include <QByteArray>
#include <QList>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// True when the file at path is a whole PDF document: it ends with the end-of-file marker and
// its last cross-reference table stands where the trailer says. A file cut short anywhere
// fails one or the other.
inline bool IsCompletePdfFile(const QByteArray& path) {
    const int fd = path.isEmpty() ? -1 : ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    auto readAt = [fd](off_t offset, qsizetype count) {
        QByteArray bytes(count, Qt::Uninitialized);
        const ssize_t n = ::pread(fd, bytes.data(), static_cast<size_t>(count), offset);
        bytes.resize(n > 0 ? n : 0);
        return bytes;
    };
    struct stat info {};
    bool complete = false;
    if (::fstat(fd, &info) == 0 && info.st_size >= 16) {
        constexpr off_t kTail = 1024;
        const off_t size = info.st_size;
        const QByteArray tail = readAt(size > kTail ? size - kTail : 0, kTail);
        const qsizetype at = tail.lastIndexOf("startxref");
        if (tail.trimmed().endsWith("%%EOF") && at >= 0) {
            bool ok = false;
            const qint64 offset =
                tail.mid(at + 9).trimmed().split('\n').value(0).trimmed().toLongLong(&ok);
            complete = ok && offset > 0 && offset < size && readAt(offset, 4) == "xref";
        }
    }
    ::close(fd);
    return complete;
}
