#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

// Writes bytes to path whole or not at all: through a temporary file beside the target that
// is renamed into place, so a failed write leaves no partial file and an existing file as it
// was. Targets that are not regular files (a terminal, a pipe, /dev/null) are written directly.
// On failure returns false and sets error to the system's reason.
bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString& error);

// The same for content written piece by piece: write gets the open file and returns false
// when a write to it failed.
bool WriteFileAtomically(const QString& path, const std::function<bool(QIODevice&)>& write,
                         QString& error);

// Writes all count bytes to device, going on after short writes; false when a write fails,
// with the device's error string saying why.
bool WriteAll(QIODevice& device, const char* data, qint64 count);
