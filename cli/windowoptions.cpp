/*
 * Takes the options meant for Qt's own application object out of an argument list, and tells
 * whether a list asks for the command line. The filter reduces each argument to a bare option name
 * and looks it up in two tables, one of options that take a value and one of flags that stand
 * alone. The command line test looks at the first argument only and knows nothing of the tables,
 * so on an unfiltered list a leading -style counts as a request for the command line.
 */
#include "windowoptions.h"

namespace {

// The options that Qt's application object reads itself, with a single dash (two dashes
// belong to the program's own options, such as --title), with or without a value; a value may
// also follow an equals sign.
constexpr const char* kWindowSystemOptionsWithValue[] = {"style",
                                                         "stylesheet",
                                                         "platform",
                                                         "platformpluginpath",
                                                         "platformtheme",
                                                         "plugin",
                                                         "display",
                                                         "geometry",
                                                         "qwindowgeometry",
                                                         "qwindowtitle",
                                                         "qwindowicon",
                                                         "session",
                                                         "name",
                                                         "title",
                                                         "font",
                                                         "fn",
                                                         "bg",
                                                         "background",
                                                         "fg",
                                                         "foreground",
                                                         "btn",
                                                         "button",
                                                         "qmljsdebugger"};
constexpr const char* kWindowSystemFlags[] = {"reverse", "widgetcount", "nograb",
                                              "dograb",  "sync",        "visual"};

// The name of a single-dash option without its dash and value, or empty for anything else.
std::string optionName(const std::string& arg) {
    // A lone "-", an empty argument, plain text and anything with two dashes give an empty name,
    // which matches no table entry, so the filter keeps them. The size test comes first because
    // arg[1] is read after it.
    if (arg.size() < 2 || arg[0] != '-' || arg[1] == '-')
        return {};
    const std::size_t equals = arg.find('=');
    // The count leaves out the dash: in "-style=Fusion" the equals sign is at 6, so 5 characters
    // from position 1 give "style".
    return arg.substr(1, equals == std::string::npos ? std::string::npos : equals - 1);
}

} // namespace

std::vector<std::string> WithoutWindowSystemOptions(const std::vector<std::string>& args) {
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // Name and hasValue are taken before the loops below, because i may move on to the value
        // while they are still needed.
        const std::string name = optionName(args[i]);
        const bool hasValue = args[i].find('=') != std::string::npos;
        bool known = false;
        for (const char* option : kWindowSystemOptionsWithValue) {
            if (name == option) {
                known = true;
                // With "-style Fusion" the value is the next argument and is dropped whatever it
                // looks like; with "-style=Fusion" nothing more is skipped. If the option comes
                // last, i reaches args.size() and the outer loop ends.
                if (!hasValue)
                    ++i; // its value
            }
        }
        // A flag matches only without an equals sign, so "-reverse=1" stays in the list.
        for (const char* flag : kWindowSystemFlags)
            known = known || (name == flag && !hasValue);
        // After a skipped value i may be past the end; known is true then, so args[i] is not read.
        if (!known)
            rest.push_back(args[i]);
    }
    return rest;
}

bool WantsCommandLine(const std::vector<std::string>& args) {
    // A lone "-" does not count, and an empty list gives false before front() is called.
    return !args.empty() && args.front().size() > 1 && args.front().front() == '-';
}
