#pragma once

#include <QByteArray>
#include <QString>

// Writes bytes to path whole or not at all: through a temporary file beside the target that
// is renamed into place, so a failed write leaves no partial file and an existing file as it
// was. Targets that are not regular files (a terminal, a pipe, /dev/null) are written directly.
// On failure returns false and sets error to the system's reason.
bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString& error);
