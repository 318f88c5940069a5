#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>

// Writes to standard output, or to out when it is another stream. A failed write or flush
// (a closed descriptor, a full device, a reader that went away) says why on err.
bool WriteStandardOutput(std::ostream& out, const char* data, std::size_t count, std::ostream& err);
bool WriteStandardOutput(std::ostream& out, const std::string& text, std::ostream& err);
