#pragma once

#include <string>
#include <vector>

// True when the arguments ask for the command line rather than the window.
bool WantsCommandLine(const std::vector<std::string>& args);

// The arguments less the options that Qt reads for the window (-style Fusion, -platform,
// -display, -reverse and the like) and their values.
std::vector<std::string> WithoutWindowSystemOptions(const std::vector<std::string>& args);
