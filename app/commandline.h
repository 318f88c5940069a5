#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

// Exit statuses of the headless command line.
enum ExitStatus : int { ExitOk = 0, ExitFailure = 1, ExitUsage = 2 };

struct CommandLineOptions {
    bool help = false;
    bool version = false;
    int size = 0;
    std::optional<std::uint32_t> seed;
    std::string jsonPath;
};

// Parses the arguments after the program name. On a mistake returns nothing and sets error
// to one line that says what is wrong.
std::optional<CommandLineOptions> ParseCommandLine(const std::vector<std::string>& args,
                                                   std::string& error);

// Runs the headless command line; "-" as a file writes to out. Returns the exit status.
int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// True when the arguments ask for the command line rather than the window.
bool WantsCommandLine(const std::vector<std::string>& args);

std::string UsageText();
