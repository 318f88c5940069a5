#pragma once

#include <string>
#include <vector>

// The two halves of the program that the executable loads only when it needs them, each a
// private library of the package with one function the executable looks up by name. The
// executable itself links neither Qt nor the libraries the outputs are made with, so that the
// common command lines start as quickly as a small program does.

// The command line with every kind of output: arguments as RunCommandLine takes them (without
// the program name), on standard output and standard error. Returns the exit status.
inline constexpr const char* COMMANDS_LIBRARY = "libgyrelith-commands.so";
inline constexpr const char* COMMANDS_ENTRY = "GyrelithRunCommandLine";
using CommandsEntry = int (*)(const std::vector<std::string>& args);

// The window: the program's own argc and argv, for Qt to read its options from, and the file
// to open as the (empty) document, or null. Returns the exit status.
inline constexpr const char* WINDOW_LIBRARY = "libgyrelith-window.so";
inline constexpr const char* WINDOW_ENTRY = "GyrelithRunWindow";
using WindowEntry = int (*)(int& argc, char** argv, const char* fileName);

#define GYRELITH_ENTRY extern "C" __attribute__((visibility("default")))
