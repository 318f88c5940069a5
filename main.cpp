#include "entrypoints.h"
#include "privatelibrary.h"
#include "quickcommand.h"
#include "windowoptions.h"

#include <iostream>
#include <optional>
#include <string>
#include <vector>

// With options the program runs headless on the command line; otherwise it opens the window,
// and a single non-option argument is a file name to open as the (empty) document. Qt's own
// options (-style, -platform, -display, -reverse ...) go to the window. The window and the
// command line's other outputs live in private libraries, loaded only when they are asked for:
// --help, --version, refusals, JSON and SVG and BMP pictures need none.
int main(int argc, char* argv[]) {
    const std::vector<std::string> args =
        WithoutWindowSystemOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (WantsCommandLine(args) || args.size() > 1) {
        if (const std::optional<int> status = RunQuickCommandLine(args, std::cout, std::cerr))
            return *status;
        const auto run =
            reinterpret_cast<CommandsEntry>(PrivateLibraryEntry(COMMANDS_LIBRARY, COMMANDS_ENTRY));
        return run ? run(args) : 1;
    }
    const auto run =
        reinterpret_cast<WindowEntry>(PrivateLibraryEntry(WINDOW_LIBRARY, WINDOW_ENTRY));
    return run ? run(argc, argv, args.empty() ? nullptr : args.front().c_str()) : 1;
}
