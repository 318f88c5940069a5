#pragma once

#include "options.h"
#include "outputkinds.h"

#include <optional>

// Checks which options go together, rule by rule in the order of one table; the first rule
// that holds refuses the command line. Nothing when every option goes with the others.
std::optional<Refusal> CheckCombinations(const CommandLineOptions& options);

// The output that the command line asks for: the row that --export's target and the options
// that name a kind of output pick, or without --export the JSON of --json. Null when nothing
// is asked for, or when the file's name gives no format.
const OutputRow* OutputRowFor(const CommandLineOptions& options);
