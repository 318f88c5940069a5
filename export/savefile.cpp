/*
 * Turns the byte-level AtomicFile into something Qt code can write to through a QIODevice, with
 * errors as QString. SaveFile holds the file and its device together in one State, which exists
 * only between a successful Open and the next Commit or Discard, so a null state means closed.
 * WriteFileAtomically runs that whole sequence in one call, passing the device to a callback that
 * produces the content. Paths travel as native bytes and become text only for display.
 */
#include "savefile.h"

#include "atomicfile.h"

#include <QFile>
#include <QIODevice>

#include <cerrno>
#include <cstring>
#include <memory>

namespace {

QString textOf(const std::string& error) {
    return QString::fromLocal8Bit(error.data(), static_cast<qsizetype>(error.size()));
}

// A write-only, unbuffered device over an open AtomicFile, or over none, when every write
// fails; it says why the first write that failed did.
class AtomicFileDevice : public QIODevice {
public:
    explicit AtomicFileDevice(AtomicFile* file) : m_file(file) {
        QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 count) override {
        if (m_file && m_file->Write(data, static_cast<std::size_t>(count)))
            return count;
        // Only the first failure sets the error string, so later refused writes cannot replace the
        // original reason.
        if (!m_bFailed) {
            m_bFailed = true;
            setErrorString(m_file ? textOf(m_file->WriteError())
                                  : QString::fromLocal8Bit(std::strerror(EBADF)));
        }
        return -1;
    }

private:
    AtomicFile* m_file;
    bool m_bFailed = false;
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
    // An empty directory gets no slash, which would turn a relative name into one under the root:
    // "" and "a" give "a", "d" gives "d/a", "/" gives "/a".
    if (!bytes.isEmpty() && !bytes.endsWith('/'))
        bytes += '/';
    return FromNative(bytes + QFile::encodeName(name));
}

bool WriteAll(QIODevice& device, const char* data, qint64 count) {
    qint64 done = 0;
    while (done < count) {
        const qint64 n = device.write(data + done, count - done);
        // Zero counts as failure too, since a device that accepts nothing would keep this loop
        // running forever.
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// The device points at file, so it is declared after it and destroyed before it.
struct SaveFile::State {
    AtomicFile file;
    std::unique_ptr<AtomicFileDevice> device;
};

SaveFile::SaveFile() = default;

SaveFile::~SaveFile() {
    Discard();
}

bool SaveFile::Open(const FilePath& path, QString& error) {
    Discard();
    auto state = std::make_unique<State>();
    std::string why;
    if (!state->file.Open(path.Native().toStdString(), why)) {
        error = textOf(why);
        return false;
    }
    state->device = std::make_unique<AtomicFileDevice>(&state->file);
    // Stored only once open, so a failed Open leaves the object closed. The move hands over the
    // pointer alone, and the device's address of file stays valid.
    m_state = std::move(state);
    return true;
}

QIODevice& SaveFile::Device() {
    if (m_state)
        return *m_state->device;
    // Not open: every write fails, and says so.
    static AtomicFileDevice closed(nullptr);
    return closed;
}

bool SaveFile::Failed() const {
    return m_state && m_state->file.Failed();
}

bool SaveFile::Commit(QString& error) {
    if (!m_state) {
        error = QString::fromLocal8Bit(std::strerror(EBADF));
        return false;
    }
    std::string why;
    const bool committed = m_state->file.Commit(why);
    if (!committed)
        error = textOf(why);
    // Closed whatever the result: a second Commit reports EBADF, and the destructor finds nothing
    // to discard.
    m_state.reset();
    return committed;
}

void SaveFile::Discard() {
    if (!m_state)
        return;
    m_state->device.reset();
    m_state->file.Discard();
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
        // When write returns false though the device saw no failure, there is no system reason to
        // report, hence the fixed message. Returning here lets the destructor of file discard what
        // was written.
        error = file.Failed() ? file.Device().errorString()
                              : QStringLiteral("the content could not be made");
        return false;
    }
    return file.Commit(error);
}

bool CheckFileWritable(const FilePath& path, QString& error) {
    std::string why;
    if (CanWriteFile(path.Native().toStdString(), why))
        return true;
    error = textOf(why);
    return false;
}
