#include "savefile.h"

#include "quoted.h"

#include <QFile>
#include <QIODevice>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace {

QString systemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// A write-only, unbuffered device over a file descriptor that keeps the first error it met.
class DescriptorDevice : public QIODevice {
public:
    explicit DescriptorDevice(int fd) : m_fd(fd) {
        QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    int FirstError() const { return m_error; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 count) override {
        qint64 done = 0;
        while (done < count) {
            const ssize_t n = ::write(m_fd, data + done, static_cast<size_t>(count - done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                // A write that takes nothing without an error is a full disk all the same.
                Fail(n < 0 ? errno : ENOSPC);
                return -1;
            }
            done += n;
        }
        return done;
    }

private:
    void Fail(int error) {
        if (m_error == 0) {
            m_error = error;
            setErrorString(systemReason(error));
        }
    }

    int m_fd;
    int m_error = 0;
};

QByteArray directoryOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    if (slash == 0)
        return QByteArrayLiteral("/");
    return path.left(slash);
}

QString inDirectory(const QByteArray& directory) {
    return QStringLiteral("no temporary file can be created in the folder ") +
           QString::fromStdString(Quoted(directory.toStdString()));
}

// The file a write to path really replaces: a symbolic link's target, so the link stays.
QByteArray resolvedTarget(const QByteArray& path) {
    char resolved[PATH_MAX];
    struct stat info {};
    if (::lstat(path.constData(), &info) == 0 && S_ISLNK(info.st_mode) &&
        ::realpath(path.constData(), resolved))
        return QByteArray(resolved);
    return path;
}

mode_t newFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Creates an empty temporary file in the directory of target, with the permissions the target
// has or a new file gets. Returns its descriptor and name, or -1 with error set.
int createTemporary(const QByteArray& target, QByteArray& tempPath, QString& error) {
    const QByteArray directory = directoryOf(target);
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray base = target.mid(slash + 1);
    tempPath = (slash < 0 ? QByteArray() : target.left(slash + 1)) + '.' + base + ".XXXXXX";
    const int fd = ::mkostemp(tempPath.data(), O_CLOEXEC);
    if (fd < 0) {
        error = inDirectory(directory) + QStringLiteral(": ") + systemReason(errno);
        tempPath.clear();
        return -1;
    }
    struct stat info {};
    const mode_t mode =
        ::stat(target.constData(), &info) == 0 ? (info.st_mode & 07777) : newFileMode();
    ::fchmod(fd, mode);
    return fd;
}

// Flushes fd to the disk, closes it and renames tempPath over target. fd is closed and
// tempPath removed on failure.
bool commitTemporary(int fd, const QByteArray& tempPath, const QByteArray& target, QString& error) {
    int failed = 0;
    if (::fsync(fd) != 0)
        failed = errno;
    if (::close(fd) != 0 && failed == 0)
        failed = errno;
    if (failed == 0 && ::rename(tempPath.constData(), target.constData()) != 0)
        failed = errno;
    if (failed != 0) {
        ::unlink(tempPath.constData());
        error = systemReason(failed);
        return false;
    }
    // The rename itself reaches the disk with the directory.
    const int directory = ::open(directoryOf(target).constData(), O_RDONLY | O_CLOEXEC);
    if (directory >= 0) {
        ::fsync(directory);
        ::close(directory);
    }
    return true;
}

bool writeDirectly(const QByteArray& path, const std::function<bool(QIODevice&)>& write,
                   QString& error) {
    const int fd = ::open(path.constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0) {
        error = systemReason(errno);
        return false;
    }
    DescriptorDevice device(fd);
    const bool written = write(device) && device.FirstError() == 0;
    const int closeError = ::close(fd) != 0 ? errno : 0;
    if (!written) {
        error = device.FirstError() ? device.errorString()
                                    : QStringLiteral("the content could not be made");
        return false;
    }
    if (closeError != 0) {
        error = systemReason(closeError);
        return false;
    }
    return true;
}

} // namespace

FilePath::FilePath(const QString& name) : m_bytes(QFile::encodeName(name)) {}

FilePath FilePath::FromNative(const QByteArray& bytes) {
    FilePath path;
    path.m_bytes = bytes;
    return path;
}

QString FilePath::Display() const {
    return QFile::decodeName(m_bytes);
}

FilePath FilePath::Child(const QString& name) const {
    QByteArray bytes = m_bytes;
    if (!bytes.isEmpty() && !bytes.endsWith('/'))
        bytes += '/';
    return FromNative(bytes + QFile::encodeName(name));
}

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

bool WriteFileAtomically(const FilePath& path, const QByteArray& bytes, QString& error) {
    return WriteFileAtomically(
        path, [&bytes](QIODevice& file) { return WriteAll(file, bytes.constData(), bytes.size()); },
        error);
}

bool WriteFileAtomically(const FilePath& path, const std::function<bool(QIODevice&)>& write,
                         QString& error) {
    if (path.IsEmpty()) {
        error = systemReason(ENOENT);
        return false;
    }
    const QByteArray target = resolvedTarget(path.Native());
    struct stat info {};
    if (::stat(target.constData(), &info) == 0) {
        if (S_ISDIR(info.st_mode)) {
            error = systemReason(EISDIR);
            return false;
        }
        if (!S_ISREG(info.st_mode))
            return writeDirectly(target, write, error);
    }

    QByteArray tempPath;
    const int fd = createTemporary(target, tempPath, error);
    if (fd < 0)
        return false;
    bool written = false;
    int deviceError = 0;
    QString deviceReason;
    {
        DescriptorDevice device(fd);
        written = write(device);
        deviceError = device.FirstError();
        deviceReason = device.errorString();
    }
    if (!written || deviceError != 0) {
        ::close(fd);
        ::unlink(tempPath.constData());
        error = deviceError ? deviceReason : QStringLiteral("the content could not be made");
        return false;
    }
    return commitTemporary(fd, tempPath, target, error);
}
