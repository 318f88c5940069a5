#pragma once

#include <QString>

#include <ostream>

// Readable failures: GoogleTest prints a QString as its text in quotes, not as raw bytes.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
