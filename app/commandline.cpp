#include "commandline.h"

#include "maze.h"
#include "mazejson.h"
#include "savefile.h"

#include <charconv>
#include <functional>
#include <ostream>

namespace {

constexpr int kMaxSize = 9;

bool parseNumber(const std::string& text, std::uint64_t max, std::uint64_t& value) {
    if (text.empty() || text.front() == '+' || text.front() == '-')
        return false;
    const auto* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end && value <= max;
}

struct OptionSpec {
    const char* name;
    bool takesValue;
    std::function<std::string(CommandLineOptions&, const std::string&)> apply;
};

const std::vector<OptionSpec>& optionTable() {
    static const std::vector<OptionSpec> table = {
        {"--help", false,
         [](CommandLineOptions& o, const std::string&) {
             o.help = true;
             return std::string();
         }},
        {"--version", false,
         [](CommandLineOptions& o, const std::string&) {
             o.version = true;
             return std::string();
         }},
        {"--size", true,
         [](CommandLineOptions& o, const std::string& v) {
             std::uint64_t n = 0;
             if (!parseNumber(v, kMaxSize, n) || n < 1)
                 return "invalid size '" + v + "': give a whole number from 1 to 9";
             o.size = static_cast<int>(n);
             return std::string();
         }},
        {"--seed", true,
         [](CommandLineOptions& o, const std::string& v) {
             std::uint64_t n = 0;
             if (!parseNumber(v, 0xFFFFFFFFull, n))
                 return "invalid seed '" + v + "': give a whole number from 0 to 4294967295";
             o.seed = static_cast<std::uint32_t>(n);
             return std::string();
         }},
        {"--json", true,
         [](CommandLineOptions& o, const std::string& v) {
             if (v.empty())
                 return std::string("--json needs a file name, or - for standard output");
             o.jsonPath = v;
             return std::string();
         }},
    };
    return table;
}

bool writeOutput(const std::string& path, const std::string& bytes, std::ostream& out,
                 std::ostream& err) {
    if (path == "-") {
        out << bytes;
        out.flush();
        return bool(out);
    }
    QString error;
    if (!WriteFileAtomically(QString::fromStdString(path), QByteArray::fromStdString(bytes),
                             error)) {
        err << "gyrelith: cannot write '" << path << "': " << error.toStdString() << '\n';
        return false;
    }
    return true;
}

} // namespace

std::string UsageText() {
    return "Usage: gyrelith [FILE]\n"
           "       gyrelith --size N [--seed S] --json FILE\n"
           "Draws round mazes to print and solve. Without options it opens the window.\n"
           "\n"
           "  --size N      maze size, 1 (4 rings of cells) to 9 (20 rings)\n"
           "  --seed S      seed the maze generator with S (0 to 4294967295) instead of\n"
           "                the clock, so that the same maze can be made again\n"
           "  --json FILE   write the maze and its solution as JSON to FILE (- for\n"
           "                standard output)\n"
           "  --help        show this help and exit\n"
           "  --version     show the version and exit\n"
           "\n"
           "Exit status: 0 when all went well, 1 when a file could not be written,\n"
           "2 when the command line was wrong.\n";
}

bool WantsCommandLine(const std::vector<std::string>& args) {
    return !args.empty() && args.front().size() > 1 && args.front().front() == '-';
}

std::optional<CommandLineOptions> ParseCommandLine(const std::vector<std::string>& args,
                                                   std::string& error) {
    CommandLineOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> value;
        if (const auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name.resize(eq);
        }
        const OptionSpec* spec = nullptr;
        for (const OptionSpec& candidate : optionTable()) {
            if (name == candidate.name)
                spec = &candidate;
        }
        if (!spec) {
            error = name.rfind("-", 0) == 0 ? "unknown option '" + name + "'"
                                            : "unexpected argument '" + name + "'";
            return std::nullopt;
        }
        if (!spec->takesValue && value) {
            error = "option '" + name + "' takes no value";
            return std::nullopt;
        }
        if (spec->takesValue && !value) {
            if (i + 1 >= args.size()) {
                error = "option '" + name + "' needs a value";
                return std::nullopt;
            }
            value = args[++i];
        }
        error = spec->apply(options, value.value_or(std::string()));
        if (!error.empty())
            return std::nullopt;
    }
    if (options.help || options.version)
        return options;
    if (options.size == 0) {
        error = "no maze size: give --size N with N from 1 to 9";
        return std::nullopt;
    }
    if (options.jsonPath.empty()) {
        error = "nothing to write: give --json FILE";
        return std::nullopt;
    }
    return options;
}

int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        out << UsageText();
        return ExitOk;
    }
    std::string error;
    const auto options = ParseCommandLine(args, error);
    if (!options) {
        err << "gyrelith: " << error << " (see gyrelith --help)\n";
        return ExitUsage;
    }
    if (options->help) {
        out << UsageText();
        return ExitOk;
    }
    if (options->version) {
        out << "Gyrelith 2.13\n";
        return ExitOk;
    }

    const std::uint32_t seed = options->seed ? *options->seed : CMaze::ClockSeed();
    static CMaze maze;
    maze.m_nUnits = 128;
    maze.m_nRings = 2 * options->size + 5;
    maze.Reset();
    maze.Generate(seed);
    maze.Solve();

    if (!writeOutput(options->jsonPath, MazeToJson(maze, options->size, seed), out, err))
        return ExitFailure;
    return ExitOk;
}
