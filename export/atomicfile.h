#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

// What SaveFile does (savefile.h), with no library behind it: a file written whole or not at
// all, its name the bytes the system spells it with, and errors as text (UTF-8). Open makes a
// new temporary file in the target's directory, Write takes the pieces, and Commit flushes the
// file to the disk and only then renames it over the target; a failed write, a failed Commit
// or an AtomicFile given up without one leaves no partial file and an existing file as it was,
// and so does SIGINT, SIGTERM or SIGHUP while it is open. Targets are resolved as SaveFile
// says: symbolic links followed, read-only files refused, files that are not regular written
// directly, the process's own descriptors in place.
class AtomicFile {
public:
    AtomicFile();
    ~AtomicFile(); // Discards what is not committed.
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    bool Open(const std::string& path, std::string& error);
    // Writes all count bytes, going on after short writes. The first write that fails is
    // kept: it and every later one return false, Failed() is true and Commit fails with it.
    bool Write(const char* data, std::size_t count);
    bool Failed() const;
    // Why the first failed write failed; empty when none did.
    const std::string& WriteError() const;
    bool Commit(std::string& error);
    void Discard();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

// Writes bytes to path whole or not at all, as AtomicFile does.
bool WriteWholeFile(const std::string& path, std::string_view bytes, std::string& error);

// Whether an AtomicFile can write there, tried without touching the file: the target resolved
// as Open resolves it, and a temporary file made and removed beside it. On failure returns
// false with error set as Open would set it.
bool CanWriteFile(const std::string& path, std::string& error);
