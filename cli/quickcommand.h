#pragma once

#include "options.h"

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

// Runs the command lines that need no library, as RunCommandLine runs them: --help and
// --version, the refusals of ParseCommandLine, JSON and JSON Lines, and the SVG and BMP
// pictures of one maze. For any other command line it returns nothing, having written
// nothing, and RunCommandLine (in the commands library) runs it.
std::optional<int> RunQuickCommandLine(const std::vector<std::string>& args, std::ostream& out,
                                       std::ostream& err);

// Says why the command line is refused, as one line on err.
void ReportRefusal(const Refusal& refusal, std::ostream& err);

// Writes --count mazes from seed on as JSON Lines, one maze a line, to --json, as they are
// made, so that memory holds one maze and about a megabyte of lines however many there are.
// A file is written whole or not at all: the lines go into its temporary file, which takes
// the file's place only when the last line is in; standard output takes them as they come.
int WriteJsonLines(const CommandLineOptions& options, std::uint32_t seed, std::ostream& out,
                   std::ostream& err);
