#include "savefile.h"

#include "quoted.h"
#include "signaltemporary.h"

#include <QFile>
#include <QIODevice>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>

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
    int error = 0;       // why the name cannot be followed or written, or 0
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
            // A name its folder cannot hold is refused as such, before a temporary file
            // could stand in for it.
            if (errno == ELOOP || errno == ENAMETOOLONG)
                target.error = errno;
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

// The longest file name that directory takes.
qsizetype nameLimit(const QByteArray& directory) {
    const long limit = ::pathconf(directory.constData(), _PC_NAME_MAX);
    return limit > 0 && limit < PATH_MAX ? limit : NAME_MAX;
}

constexpr qsizetype kTemporaryAddition = 8; // the dot before the name and ".XXXXXX" after it

// The name of a new temporary file beside target, as a template for SignalSafeTemporary:
// ".NAME.XXXXXX", with NAME cut short where the whole would pass the folder's limit on a
// name. The cut falls between UTF-8 characters, so the name stays one that a folder that
// insists on UTF-8 takes.
QByteArray temporaryTemplate(const QByteArray& target) {
    const qsizetype slash = target.lastIndexOf('/');
    QByteArray name = target.mid(slash + 1);
    qsizetype keep = std::max<qsizetype>(nameLimit(directoryOf(target)) - kTemporaryAddition, 0);
    if (name.size() > keep) {
        while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80)
            --keep;
        name.truncate(keep);
    }
    return target.left(slash + 1) + '.' + name + ".XXXXXX";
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

// How an open SaveFile reaches its target.
enum class Route {
    Temporary, // a temporary file beside the target, renamed over it by Commit
    Directly,  // the target itself, opened for writing: not a regular file
    InPlace,   // one of the process's own descriptors, written from where it stands, left open
};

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

struct SaveFile::State {
    Route route = Route::Temporary;
    int fd = -1;
    QByteArray target;   // the file that the temporary file replaces
    QByteArray tempPath; // the temporary file's name, filled in when it is made
    // Looks after the temporary file's name until it is renamed or removed.
    std::unique_ptr<SignalSafeTemporary> temporary;
    std::unique_ptr<DescriptorDevice> device;
};

SaveFile::SaveFile() = default;

SaveFile::~SaveFile() {
    Discard();
}

bool SaveFile::Open(const FilePath& path, QString& error) {
    Discard();
    if (path.IsEmpty()) {
        error = systemReason(ENOENT);
        return false;
    }
    const WriteTarget resolved = writeTarget(path.Native());
    if (resolved.error != 0) {
        error = systemReason(resolved.error);
        return false;
    }
    auto state = std::make_unique<State>();
    if (resolved.descriptor >= 0) {
        if (::fcntl(resolved.descriptor, F_GETFL) < 0) {
            error = systemReason(errno);
            return false;
        }
        state->route = Route::InPlace;
        state->fd = resolved.descriptor;
    } else {
        const QByteArray& target = resolved.path;
        struct stat info {};
        const bool exists = ::stat(target.constData(), &info) == 0;
        if (exists && S_ISDIR(info.st_mode)) {
            error = systemReason(EISDIR);
            return false;
        }
        // A file its owner has made read-only is not replaced, as cp and the shell refuse to
        // write it; root may. A read-only disk is told by the temporary file instead.
        if (exists && S_ISREG(info.st_mode) &&
            ::faccessat(AT_FDCWD, target.constData(), W_OK, AT_EACCESS) != 0 &&
            (errno == EACCES || errno == EPERM)) {
            error = systemReason(errno);
            return false;
        }
        if (exists && !S_ISREG(info.st_mode)) {
            state->route = Route::Directly;
            state->fd = ::open(target.constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
            if (state->fd < 0) {
                error = systemReason(errno);
                return false;
            }
        } else {
            state->target = target;
            state->tempPath = temporaryTemplate(target);
            state->temporary = std::make_unique<SignalSafeTemporary>(state->tempPath);
            state->fd = state->temporary->Descriptor();
            if (state->fd < 0) {
                error =
                    inDirectory(directoryOf(target)) + QStringLiteral(": ") + systemReason(errno);
                return false;
            }
            ::fchmod(state->fd, exists ? (info.st_mode & 07777) : newFileMode());
        }
    }
    state->device = std::make_unique<DescriptorDevice>(state->fd);
    m_state = std::move(state);
    return true;
}

QIODevice& SaveFile::Device() {
    if (m_state)
        return *m_state->device;
    // Not open: every write fails, and says so.
    static DescriptorDevice closed(-1);
    return closed;
}

bool SaveFile::Failed() const {
    return m_state && m_state->device->FirstError() != 0;
}

bool SaveFile::Commit(QString& error) {
    if (!m_state) {
        error = systemReason(EBADF);
        return false;
    }
    if (Failed()) {
        error = m_state->device->errorString();
        Discard();
        return false;
    }
    State& state = *m_state;
    state.device.reset();
    bool committed = true;
    switch (state.route) {
    case Route::Temporary:
        committed = commitTemporary(state.fd, state.tempPath, state.target, error);
        break;
    case Route::Directly:
        if (::close(state.fd) != 0) {
            error = systemReason(errno);
            committed = false;
        }
        break;
    case Route::InPlace:
        break;
    }
    m_state.reset();
    return committed;
}

void SaveFile::Discard() {
    if (!m_state)
        return;
    State& state = *m_state;
    state.device.reset();
    if (state.route != Route::InPlace)
        ::close(state.fd);
    if (state.route == Route::Temporary)
        ::unlink(state.tempPath.constData());
    // Only now, with the name gone, may a signal no longer remove it.
    m_state.reset();
}

bool WriteFileAtomically(const FilePath& path, const QByteArray& bytes, QString& error) {
    return WriteFileAtomically(
        path, [&bytes](QIODevice& file) { return WriteAll(file, bytes.constData(), bytes.size()); },
        error);
}

bool WriteFileAtomically(const FilePath& path, const std::function<bool(QIODevice&)>& write,
                         QString& error) {
    SaveFile file;
    if (!file.Open(path, error))
        return false;
    if (!write(file.Device()) || file.Failed()) {
        error = file.Failed() ? file.Device().errorString()
                              : QStringLiteral("the content could not be made");
        return false;
    }
    return file.Commit(error);
}
