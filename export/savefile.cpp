#include "savefile.h"

#include "quoted.h"
#include "signaltemporary.h"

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

constexpr int kMaxLinks = 40; // as the kernel follows them

QByteArray directoryPrefix(const QByteArray& path) {
    return path.left(path.lastIndexOf('/') + 1);
}

bool isNumber(const QByteArray& text) {
    if (text.isEmpty() || text.size() > 9)
        return false;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

// The descriptor of this process that path names itself, without following its last part:
// /dev/fd/N, /proc/self/fd/N, /proc/thread-self/fd/N or the same under the process's number;
// -1 for any other name.
int descriptorNamed(const QByteArray& path) {
    const QByteArray base = path.mid(path.lastIndexOf('/') + 1);
    if (!isNumber(base))
        return -1;
    char resolved[PATH_MAX];
    if (!::realpath(directoryOf(path).constData(), resolved))
        return -1;
    const QByteArray directory(resolved);
    const QByteArray process = "/proc/" + QByteArray::number(::getpid());
    const bool own = directory == process + "/fd" ||
                     (directory.startsWith(process + "/task/") && directory.endsWith("/fd") &&
                      isNumber(directory.mid(process.size() + 6).chopped(3)));
    return own ? base.toInt() : -1;
}

// Where a write to a name goes.
struct WriteTarget {
    QByteArray path;     // the file to replace: the name with its symbolic links followed
    int descriptor = -1; // the process's own open descriptor that the name leads to, or -1
    int error = 0;       // why the links cannot be followed, or 0
};

// Follows path's symbolic links one by one, as the shell's > does, to the file that a write
// replaces or creates, so that a link stays a link, also one that points nowhere yet; or to
// a descriptor of this process, which is written in place.
WriteTarget writeTarget(const QByteArray& path) {
    WriteTarget target{path};
    for (int links = 0;; ++links) {
        target.descriptor = descriptorNamed(target.path);
        if (target.descriptor >= 0)
            return target;
        struct stat info {};
        if (::lstat(target.path.constData(), &info) != 0) {
            if (errno == ELOOP)
                target.error = ELOOP;
            return target;
        }
        if (!S_ISLNK(info.st_mode))
            return target;
        if (links == kMaxLinks) {
            target.error = ELOOP;
            return target;
        }
        char link[PATH_MAX];
        const ssize_t length = ::readlink(target.path.constData(), link, sizeof link);
        if (length <= 0 || length == static_cast<ssize_t>(sizeof link)) {
            target.error = length < 0 ? errno : ENAMETOOLONG;
            return target;
        }
        const QByteArray next(link, length);
        target.path = next.startsWith('/') ? next : directoryPrefix(target.path) + next;
    }
}

mode_t newFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The name of a new temporary file beside target, as a template for SignalSafeTemporary.
QByteArray temporaryTemplate(const QByteArray& target) {
    const qsizetype slash = target.lastIndexOf('/');
    return target.left(slash + 1) + '.' + target.mid(slash + 1) + ".XXXXXX";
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

// Writes through fd, from where it stands, and leaves it open.
bool writeThrough(int fd, const std::function<bool(QIODevice&)>& write, QString& error) {
    DescriptorDevice device(fd);
    if (write(device) && device.FirstError() == 0)
        return true;
    error = device.FirstError() ? device.errorString()
                                : QStringLiteral("the content could not be made");
    return false;
}

bool writeDirectly(const QByteArray& path, const std::function<bool(QIODevice&)>& write,
                   QString& error) {
    const int fd = ::open(path.constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0) {
        error = systemReason(errno);
        return false;
    }
    const bool written = writeThrough(fd, write, error);
    const int closeError = ::close(fd) != 0 ? errno : 0;
    if (written && closeError != 0) {
        error = systemReason(closeError);
        return false;
    }
    return written;
}

// Writes to one of the process's own descriptors in place, as to standard output.
bool writeToDescriptor(int fd, const std::function<bool(QIODevice&)>& write, QString& error) {
    if (::fcntl(fd, F_GETFL) < 0) {
        error = systemReason(errno);
        return false;
    }
    return writeThrough(fd, write, error);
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
    const WriteTarget resolved = writeTarget(path.Native());
    if (resolved.error != 0) {
        error = systemReason(resolved.error);
        return false;
    }
    if (resolved.descriptor >= 0)
        return writeToDescriptor(resolved.descriptor, write, error);
    const QByteArray& target = resolved.path;
    struct stat info {};
    const bool exists = ::stat(target.constData(), &info) == 0;
    if (exists) {
        if (S_ISDIR(info.st_mode)) {
            error = systemReason(EISDIR);
            return false;
        }
        if (!S_ISREG(info.st_mode))
            return writeDirectly(target, write, error);
        // A file its owner has made read-only is not replaced, as cp and the shell refuse to
        // write it; root may. A read-only disk is told by the temporary file instead.
        if (::faccessat(AT_FDCWD, target.constData(), W_OK, AT_EACCESS) != 0 &&
            (errno == EACCES || errno == EPERM)) {
            error = systemReason(errno);
            return false;
        }
    }

    QByteArray tempPath = temporaryTemplate(target);
    const SignalSafeTemporary temporary(tempPath);
    const int fd = temporary.Descriptor();
    if (fd < 0) {
        error = inDirectory(directoryOf(target)) + QStringLiteral(": ") + systemReason(errno);
        return false;
    }
    ::fchmod(fd, exists ? (info.st_mode & 07777) : newFileMode());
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

bool CheckFileWritable(const FilePath& path, QString& error) {
    if (path.IsEmpty()) {
        error = systemReason(ENOENT);
        return false;
    }
    const WriteTarget resolved = writeTarget(path.Native());
    if (resolved.error != 0) {
        error = systemReason(resolved.error);
        return false;
    }
    if (resolved.descriptor >= 0) {
        if (::fcntl(resolved.descriptor, F_GETFL) >= 0)
            return true;
        error = systemReason(errno);
        return false;
    }
    const QByteArray& target = resolved.path;
    struct stat info {};
    if (::stat(target.constData(), &info) == 0) {
        if (S_ISDIR(info.st_mode)) {
            error = systemReason(EISDIR);
            return false;
        }
        if (!S_ISREG(info.st_mode))
            return true;
        if (::faccessat(AT_FDCWD, target.constData(), W_OK, AT_EACCESS) != 0 &&
            (errno == EACCES || errno == EPERM)) {
            error = systemReason(errno);
            return false;
        }
    }
    QByteArray tempPath = temporaryTemplate(target);
    const SignalSafeTemporary temporary(tempPath);
    const int fd = temporary.Descriptor();
    if (fd < 0) {
        error = inDirectory(directoryOf(target)) + QStringLiteral(": ") + systemReason(errno);
        return false;
    }
    ::close(fd);
    ::unlink(tempPath.constData());
    return true;
}
