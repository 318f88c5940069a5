#pragma once

#include "maze.h"
#include "options.h"
#include "outputkinds.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// What a command line writes, settled whole before the first byte of any output: every check
// that can refuse it has passed.
struct CommandPlan {
    // The seed of the one maze, or the first seed of several mazes; the one maze chosen by
    // its difficulty has the seed of its own among the candidates.
    std::uint32_t seed = 0;
    const OutputRow* row = nullptr; // what --export writes, null without --export
    std::unique_ptr<CMaze> maze;    // the one maze of --json and of a one-maze --export
    OutputJob job;                  // the --export output
    // Notes for standard error, said once the plan stands and before anything is written.
    std::vector<std::string> notes;
};

// Plans the command line that options give, its mazes starting at seed: picks the output's
// row, makes the maze, runs the row's check (the poster's plan, the model's fineness, the
// laser's fit) and tries whether the files of --json and --export can be written. On a
// refusal returns nothing with refusal set: ExitUsage for a check, ExitFailure for a file
// that cannot be written.
std::optional<CommandPlan> PlanCommandLine(const CommandLineOptions& options, std::uint32_t seed,
                                           Refusal& refusal);
