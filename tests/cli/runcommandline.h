#pragma once

#include "commandline.h"

#include <sstream>
#include <string>
#include <vector>

// What one run of the headless command line returned and printed.
struct RunResult {
    int status;
    std::string out;
    std::string err;
};

inline RunResult run(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunCommandLine(args, out, err);
    return {status, out.str(), err.str()};
}
