#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <string>

// A real, small filesystem (a 4 MiB tmpfs) that a test fills to an exact number of free
// bytes, so a write fails as it does on a full disk: at whichever buffered write crosses the
// limit. Mounting needs root; Available() says whether it could be made.
class SmallDisk {
public:
    static constexpr qint64 kPage = 4096;

    SmallDisk() {
        if (!m_mountPoint.isValid() || ::geteuid() != 0)
            return;
        m_mounted = ::mount("gyrelith-test", m_mountPoint.path().toLocal8Bit().constData(), "tmpfs",
                            MS_NOSUID | MS_NODEV, "size=4m,mode=0755") == 0;
    }
    ~SmallDisk() {
        if (m_mounted)
            ::umount2(m_mountPoint.path().toLocal8Bit().constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool Available() const { return m_mounted; }
    QString Path() const { return m_mountPoint.path(); }
    QString FilePath(const QString& name) const { return QDir(Path()).filePath(name); }

    qint64 FreeBytes() const {
        struct statvfs info {};
        if (::statvfs(Path().toLocal8Bit().constData(), &info) != 0)
            return -1;
        return static_cast<qint64>(info.f_bavail) * static_cast<qint64>(info.f_frsize);
    }

    // Grows or shrinks the filler file so that exactly freeBytes (a multiple of a page) stay
    // free. False when the disk cannot hold that much.
    bool LeaveFree(qint64 freeBytes) {
        const QByteArray filler = FilePath(QStringLiteral(".filler")).toLocal8Bit();
        const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT, 0600);
        if (fd < 0)
            return false;
        const qint64 current = ::lseek(fd, 0, SEEK_END);
        const qint64 target = current + FreeBytes() - freeBytes;
        bool ok = target >= 0;
        if (ok && target < current)
            ok = ::ftruncate(fd, target) == 0;
        if (ok && target > current) {
            static const QByteArray kBlock(static_cast<int>(kPage), 'f');
            for (qint64 size = current; ok && size < target; size += kPage)
                ok = ::write(fd, kBlock.constData(), kPage) == kPage;
        }
        ::close(fd);
        return ok && FreeBytes() == freeBytes;
    }

    // Makes the whole disk read-only, as a folder no one may write in is even for root.
    bool MakeReadOnly() {
        return ::mount(nullptr, Path().toLocal8Bit().constData(), nullptr,
                       MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, "size=4m") == 0;
    }

    // Every file on the disk but the filler, for checking that nothing was left behind.
    QStringList Files() const {
        QStringList names = QDir(Path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
        names.removeAll(QStringLiteral(".filler"));
        return names;
    }

private:
    QTemporaryDir m_mountPoint;
    bool m_mounted = false;
};
