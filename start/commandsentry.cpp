#include "commandline.h"
#include "entrypoints.h"

#include <iostream>

GYRELITH_ENTRY int GyrelithRunCommandLine(const std::vector<std::string>& args) {
    return RunCommandLine(args, std::cout, std::cerr);
}

// The type the executable calls it through.
static_assert(std::is_same_v<decltype(&GyrelithRunCommandLine), CommandsEntry>);
