#pragma once

#include "options.h"

#include <optional>

// Checks which options go together, rule by rule in the order of one table; the first rule
// that holds refuses the command line. Nothing when every option goes with the others.
std::optional<Refusal> CheckCombinations(const CommandLineOptions& options);
