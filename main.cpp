#include "commandline.h"
#include "zelapp.h"

#include <QFile>

#include <iostream>
#include <string>
#include <vector>

// With options the program runs headless on the command line; otherwise it opens the window,
// and a single non-option argument is a file name to open as the (empty) document. Qt's own
// options (-style, -platform, -display, -reverse ...) go to the window.
int main(int argc, char* argv[]) {
    const std::vector<std::string> args =
        WithoutWindowSystemOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (WantsCommandLine(args) || args.size() > 1)
        return RunCommandLine(args, std::cout, std::cerr);
    const QString fileName = args.empty() ? QString() : QFile::decodeName(args.front().c_str());
    return CZelApp::Run(argc, argv, fileName);
}
