#pragma once

#include "options.h"

#include <iosfwd>
#include <string>
#include <vector>

// Runs the headless command line; "-" as a JSON file writes to out. A progress line for long
// runs goes to err only when err is std::cerr and standard error is a terminal. Returns the
// exit status.
int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
