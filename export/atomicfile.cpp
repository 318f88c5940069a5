#include "atomicfile.h"

#include "quoted.h"
#include "signaltemporary.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace {

std::string systemReason(int error) {
    return std::strerror(error);
}

std::string directoryOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

std::string inDirectory(const std::string& directory) {
    return "no temporary file can be created in the folder " + Quoted(directory);
}

constexpr int kMaxLinks = 40; // as the kernel follows them

std::string directoryPrefix(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

bool isNumber(std::string_view text) {
    if (text.empty() || text.size() > 9)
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
int descriptorNamed(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    if (!isNumber(base))
        return -1;
    char resolved[PATH_MAX];
    if (!::realpath(directoryOf(path).c_str(), resolved))
        return -1;
    const std::string_view directory(resolved);
    const std::string process = "/proc/" + std::to_string(::getpid());
    const std::string task = process + "/task/";
    const bool own = directory == process + "/fd" ||
                     (directory.starts_with(task) && directory.size() > task.size() + 3 &&
                      directory.ends_with("/fd") &&
                      isNumber(directory.substr(task.size(), directory.size() - task.size() - 3)));
    return own ? std::atoi(base.c_str()) : -1;
}

// Where a write to a name goes.
struct WriteTarget {
    std::string path;    // the file to replace: the name with its symbolic links followed
    int descriptor = -1; // the process's own open descriptor that the name leads to, or -1
    int error = 0;       // why the name cannot be followed or written, or 0
};

// Follows path's symbolic links one by one, as the shell's > does, to the file that a write
// replaces or creates, so that a link stays a link, also one that points nowhere yet; or to
// a descriptor of this process, which is written in place.
WriteTarget writeTarget(const std::string& path) {
    WriteTarget target{path};
    for (int links = 0;; ++links) {
        target.descriptor = descriptorNamed(target.path);
        if (target.descriptor >= 0)
            return target;
        struct stat info {};
        if (::lstat(target.path.c_str(), &info) != 0) {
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
        const ssize_t length = ::readlink(target.path.c_str(), link, sizeof link);
        if (length <= 0 || length == static_cast<ssize_t>(sizeof link)) {
            target.error = length < 0 ? errno : ENAMETOOLONG;
            return target;
        }
        const std::string next(link, static_cast<std::size_t>(length));
        target.path = next.starts_with('/') ? next : directoryPrefix(target.path) + next;
    }
}

mode_t newFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The longest file name that directory takes.
std::size_t nameLimit(const std::string& directory) {
    const long limit = ::pathconf(directory.c_str(), _PC_NAME_MAX);
    return static_cast<std::size_t>(limit > 0 && limit < PATH_MAX ? limit : NAME_MAX);
}

constexpr std::size_t kTemporaryAddition = 8; // the dot before the name and ".XXXXXX" after it

// The name of a new temporary file beside target, as a template for SignalSafeTemporary:
// ".NAME.XXXXXX", with NAME cut short where the whole would pass the folder's limit on a
// name. The cut falls between UTF-8 characters, so the name stays one that a folder that
// insists on UTF-8 takes.
std::string temporaryTemplate(const std::string& target) {
    const std::string folder = directoryPrefix(target);
    std::string name = target.substr(folder.size());
    const std::size_t limit = nameLimit(directoryOf(target));
    std::size_t keep = limit > kTemporaryAddition ? limit - kTemporaryAddition : 0;
    if (name.size() > keep) {
        while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80)
            --keep;
        name.resize(keep);
    }
    return folder + '.' + name + ".XXXXXX";
}

// Flushes fd to the disk, closes it and renames tempPath over target. fd is closed and
// tempPath removed on failure.
bool commitTemporary(int fd, const std::string& tempPath, const std::string& target,
                     std::string& error) {
    int failed = 0;
    if (::fsync(fd) != 0)
        failed = errno;
    if (::close(fd) != 0 && failed == 0)
        failed = errno;
    if (failed == 0 && ::rename(tempPath.c_str(), target.c_str()) != 0)
        failed = errno;
    if (failed != 0) {
        ::unlink(tempPath.c_str());
        error = systemReason(failed);
        return false;
    }
    // The rename itself reaches the disk with the directory.
    const int directory = ::open(directoryOf(target).c_str(), O_RDONLY | O_CLOEXEC);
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

struct AtomicFile::State {
    Route route = Route::Temporary;
    int fd = -1;
    std::string target;   // the file that the temporary file replaces
    std::string tempPath; // the temporary file's name, filled in when it is made
    // Looks after the temporary file's name until it is renamed or removed.
    std::unique_ptr<SignalSafeTemporary> temporary;
    int writeError = 0; // the first failed write's
    std::string writeErrorText;
};

AtomicFile::AtomicFile() = default;

AtomicFile::~AtomicFile() {
    Discard();
}

bool AtomicFile::Open(const std::string& path, std::string& error) {
    Discard();
    if (path.empty()) {
        error = systemReason(ENOENT);
        return false;
    }
    const WriteTarget resolved = writeTarget(path);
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
        const std::string& target = resolved.path;
        struct stat info {};
        const bool exists = ::stat(target.c_str(), &info) == 0;
        if (exists && S_ISDIR(info.st_mode)) {
            error = systemReason(EISDIR);
            return false;
        }
        // A file its owner has made read-only is not replaced, as cp and the shell refuse to
        // write it; root may. A read-only disk is told by the temporary file instead.
        if (exists && S_ISREG(info.st_mode) &&
            ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0 &&
            (errno == EACCES || errno == EPERM)) {
            error = systemReason(errno);
            return false;
        }
        if (exists && !S_ISREG(info.st_mode)) {
            state->route = Route::Directly;
            state->fd = ::open(target.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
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
                error = inDirectory(directoryOf(target)) + ": " + systemReason(errno);
                return false;
            }
            ::fchmod(state->fd, exists ? (info.st_mode & 07777) : newFileMode());
        }
    }
    m_state = std::move(state);
    return true;
}

bool AtomicFile::Write(const char* data, std::size_t count) {
    if (!m_state || m_state->writeError != 0)
        return false;
    std::size_t done = 0;
    while (done < count) {
        const ssize_t n = ::write(m_state->fd, data + done, count - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A write that takes nothing without an error is a full disk all the same.
            m_state->writeError = n < 0 ? errno : ENOSPC;
            m_state->writeErrorText = systemReason(m_state->writeError);
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool AtomicFile::Failed() const {
    return m_state && m_state->writeError != 0;
}

const std::string& AtomicFile::WriteError() const {
    static const std::string kNone;
    return m_state ? m_state->writeErrorText : kNone;
}

bool AtomicFile::Commit(std::string& error) {
    if (!m_state) {
        error = systemReason(EBADF);
        return false;
    }
    if (Failed()) {
        error = m_state->writeErrorText;
        Discard();
        return false;
    }
    State& state = *m_state;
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

void AtomicFile::Discard() {
    if (!m_state)
        return;
    State& state = *m_state;
    if (state.route != Route::InPlace)
        ::close(state.fd);
    if (state.route == Route::Temporary)
        ::unlink(state.tempPath.c_str());
    // Only now, with the name gone, may a signal no longer remove it.
    m_state.reset();
}

bool WriteWholeFile(const std::string& path, std::string_view bytes, std::string& error) {
    AtomicFile file;
    if (!file.Open(path, error))
        return false;
    if (!file.Write(bytes.data(), bytes.size())) {
        error = file.WriteError();
        return false;
    }
    return file.Commit(error);
}

bool CanWriteFile(const std::string& path, std::string& error) {
    if (path.empty()) {
        error = systemReason(ENOENT);
        return false;
    }
    const WriteTarget resolved = writeTarget(path);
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
    const std::string& target = resolved.path;
    struct stat info {};
    if (::stat(target.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode)) {
            error = systemReason(EISDIR);
            return false;
        }
        if (!S_ISREG(info.st_mode))
            return true;
        if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0 &&
            (errno == EACCES || errno == EPERM)) {
            error = systemReason(errno);
            return false;
        }
    }
    std::string tempPath = temporaryTemplate(target);
    const SignalSafeTemporary temporary(tempPath);
    const int fd = temporary.Descriptor();
    if (fd < 0) {
        error = inDirectory(directoryOf(target)) + ": " + systemReason(errno);
        return false;
    }
    ::close(fd);
    ::unlink(tempPath.c_str());
    return true;
}
