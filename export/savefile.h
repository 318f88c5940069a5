#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

class QIODevice;

// A file's name as the system spells it: bytes, not text, so that a name that is not valid
// UTF-8 is written under exactly that name. Made implicitly from a QString.
class FilePath {
public:
    FilePath() = default;
    FilePath(const QString& name); // NOLINT: a QString names a file wherever a FilePath does
    static FilePath FromNative(const QByteArray& bytes);

    const QByteArray& Native() const { return m_bytes; }
    // The name for messages: the bytes read as text.
    QString Display() const;
    bool IsEmpty() const { return m_bytes.isEmpty(); }
    // The file name inside this directory.
    FilePath Child(const QString& name) const;

private:
    QByteArray m_bytes;
};

// A file written whole or not at all, piece by piece: Open makes a new temporary file in the
// target's directory, Device takes the pieces, every write checked, and Commit flushes the file
// to the disk (fsync) and only then renames it over the target. A failed write, a failed
// Commit or a SaveFile given up without one (Discard, or its end) leaves no partial file and an
// existing file as it was; so does SIGINT, SIGTERM or SIGHUP while it is open, which removes the
// temporary file before the program dies of it. Memory does not grow with the file's size.
//
// The new file keeps an existing file's permissions. Symbolic links are followed to the file
// they lead to, which is written or created there. A file that may not be written (a read-only
// one, unless the program runs as root) is refused. Targets that are not regular files (a
// terminal, a pipe, /dev/null) are written directly, and the process's own open descriptors
// (/dev/stdout, /dev/fd/N, /proc/self/fd/N) in place, from where they stand. A name that is
// too long for its folder is refused as such, and one up to the folder's limit is written:
// the temporary file's name is shortened to fit. On failure Open and Commit return false and
// set error to what failed and the system's reason.
class SaveFile {
public:
    SaveFile();
    ~SaveFile(); // Discards what is not committed.
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    bool Open(const FilePath& path, QString& error);
    // Where the pieces go while the file is open; unbuffered, so write large pieces. The
    // first write that fails is kept: Failed() is true and Commit fails with its reason.
    QIODevice& Device();
    bool Failed() const;
    // Puts the file in place and closes it; false, with nothing left behind, when a write
    // failed or the file cannot be flushed, closed or renamed.
    bool Commit(QString& error);
    // Gives the file up: the temporary file is removed and the target left as it was. A
    // target written directly keeps what reached it.
    void Discard();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

// Writes bytes to path whole or not at all, as SaveFile does.
bool WriteFileAtomically(const FilePath& path, const QByteArray& bytes, QString& error);

// The same for content written piece by piece: write gets the open file and returns false
// when a write to it failed or the content could not be made; a write error the device saw
// fails the whole file even when write returned true.
bool WriteFileAtomically(const FilePath& path, const std::function<bool(QIODevice&)>& write,
                         QString& error);

// Writes all count bytes to device, going on after short writes; false when a write fails,
// with the device's error string saying why.
bool WriteAll(QIODevice& device, const char* data, qint64 count);
