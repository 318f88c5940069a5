/*
 * Turns the argument list into a CommandLineOptions or a single error message, and builds the help
 * text. A table of rules drives the parsing: ParseCommandLine finds the rule for a name, settles
 * where its value comes from, and lets the rule check and store it. When the whole list has been
 * read, a chain of checks refuses combinations that do not go together, and the first to fail
 * gives the message. The single-dash options of Qt are unknown to the table and would be refused,
 * so WithoutWindowSystemOptions has to take them out before parsing. The help text takes many of
 * its limits from the constants that the rules check against, so the two agree.
 */
#include "options.h"

#include "export.h"
#include "poster.h"
#include "quoted.h"
#include "sheetlayout.h"
#include "worksheet.h"

#include <QString>

#include <charconv>
#include <functional>
#include <string_view>
#include <utility>

namespace {

// Both the rule for --pixels and the {pixels} entry of the help text read these two limits.
constexpr int kMinPixels = 16;
constexpr int kMaxPixels = 10000;

// Takes plain decimal digits only: no sign, no spaces, no trailing text. On failure value may
// still have been changed, as when the number is read well but exceeds max, so callers must look
// at the result first.
bool parseNumber(const std::string& text, std::uint64_t max, std::uint64_t& value) {
    if (text.empty() || text.front() == '+' || text.front() == '-')
        return false;
    const auto* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // The second test refuses text that only starts with a number: "12x" reads as 12 but stops
    // before the x. A number too large for 64 bits fails the first test.
    return result.ec == std::errc() && result.ptr == end && value <= max;
}

// Changes ASCII letters only, whatever the locale, so the bytes of UTF-8 characters in the text
// stay as they are.
std::string lowerCase(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

std::string number(int n) {
    return std::to_string(n);
}

// A length in millimetres, with decimals only when it has them: "10", "2.5".
std::string number(double n) {
    // QString::number keeps six significant digits by default and drops trailing zeros; from a
    // million upwards it would switch to an exponent.
    return QString::number(n).toStdString();
}

// MAZES_PER_PAGE written out: "1, 2, 4 or 6", or "1|2|4|6" with between and last "|"; the
// choice marked, if any, is followed by " (default)".
std::string perPageChoices(const char* between = ", ", const char* last = " or ", int marked = 0) {
    // The default of 0 for marked matches none of the choices, so error messages get the plain
    // list.
    std::string text;
    for (std::size_t i = 0; i < MAZES_PER_PAGE.size(); ++i) {
        // The separator goes in front of an entry, not after it, so the first has none and the
        // final one gets last: with four choices, i = 3 puts " or " before the 6.
        if (i > 0)
            text += i + 1 == MAZES_PER_PAGE.size() ? last : between;
        text += number(MAZES_PER_PAGE[i]);
        if (MAZES_PER_PAGE[i] == marked)
            text += " (default)";
    }
    return text;
}

// The papers that PaperNamed takes.
std::string paperChoices() {
    return "a4, letter, a3, a2, a1, a0, tabloid, or WxHmm with W and H from " +
           number(MIN_PAPER_MM) + " to " + number(MAX_PAPER_MM);
}

// One option as ParseCommandLine sees it. The name is compared whole, dashes included. An empty
// string from apply means success; other text is the error to show, and then the options have been
// left unchanged.
struct OptionRule {
    const char* name;
    bool takesValue;
    std::function<std::string(CommandLineOptions&, const std::string&)> apply;
};

// The value handed to apply is ignored, since ParseCommandLine has already refused one given to a
// flag. Giving a flag twice does no harm, and no flag can be switched off again.
OptionRule flag(const char* name, bool CommandLineOptions::*member) {
    return {name, false, [member](CommandLineOptions& o, const std::string&) {
                o.*member = true;
                return std::string();
            }};
}

// T is deduced from the member, and the number is cast to it without a further check, so max must
// fit in T. The upper limit is tested inside parseNumber and the lower one after it: for --pixels,
// 15 gets through parseNumber but fails against 16.
template <class T>
OptionRule wholeNumber(const char* name, const char* what, std::uint64_t min, std::uint64_t max,
                       T CommandLineOptions::*member) {
    return {name, true, [=](CommandLineOptions& o, const std::string& v) {
                std::uint64_t n = 0;
                if (!parseNumber(v, max, n) || n < min)
                    return "invalid " + std::string(what) + " " + Quoted(v) +
                           ": give a whole number from " + std::to_string(min) + " to " +
                           std::to_string(max);
                o.*member = static_cast<T>(n);
                return std::string();
            }};
}

// The member is an optional, so an option that was not given stays distinct from one given with
// its default value; the checks in ParseCommandLine use this to refuse --ink or --line without a
// picture.
template <class T>
OptionRule named(const char* name, const char* what, const char* choices,
                 std::optional<T> (*parse)(std::string_view),
                 std::optional<T> CommandLineOptions::*member) {
    return {name, true, [=](CommandLineOptions& o, const std::string& v) {
                const std::optional<T> value = parse(v);
                if (!value)
                    return "invalid " + std::string(what) + " " + Quoted(v) + ": give " + choices;
                o.*member = value;
                return std::string();
            }};
}

// An empty name must be refused here, because the later checks read an empty path as an option
// that was not given. It can arrive as "--json=" or as an empty argument.
OptionRule fileName(const char* name, std::string CommandLineOptions::*member,
                    const char* whenEmpty) {
    return {name, true, [=](CommandLineOptions& o, const std::string& v) {
                if (v.empty())
                    return std::string(whenEmpty);
                o.*member = v;
                return std::string();
            }};
}

// The table is built on the first call and lives until the program ends, so ParseCommandLine may
// keep pointers to its entries. A new option needs a rule here, and a line in UsageText to be
// shown in the help.
const std::vector<OptionRule>& optionTable() {
    static const std::vector<OptionRule> table = {
        flag("--help", &CommandLineOptions::help),
        flag("-h", &CommandLineOptions::help),
        flag("--version", &CommandLineOptions::version),
        wholeNumber("--size", "size", MIN_SIZE, MAX_SIZE, &CommandLineOptions::size),
        wholeNumber("--rings", "rings", MIN_CELL_RINGS, MAX_CELL_RINGS, &CommandLineOptions::rings),
        wholeNumber("--pixels", "pixels", kMinPixels, kMaxPixels, &CommandLineOptions::pixels),
        wholeNumber("--seed", "seed", 0, 0xFFFFFFFFull, &CommandLineOptions::seed),
        fileName("--json", &CommandLineOptions::jsonPath,
                 "--json needs a file name, or - for standard output"),
        fileName("--export", &CommandLineOptions::exportPath,
                 "--export needs a file or directory name"),
        flag("--solution", &CommandLineOptions::solution),
        {"--page", true,
         [](CommandLineOptions& o, const std::string& v) {
             // The paper is looked up only to check the name; what is stored is the lower-case
             // text, to be looked up again by whoever needs the measurements. The message quotes
             // v, so users see what they typed.
             const std::string page = lowerCase(v);
             if (!PaperNamed(QString::fromStdString(page)))
                 return "invalid page " + Quoted(v) + ": give " + paperChoices();
             o.page = page;
             return std::string();
         }},
        wholeNumber("--count", "count", 1, MAX_WORKSHEET_MAZES, &CommandLineOptions::count),
        flag("--answers", &CommandLineOptions::answers),
        {"--format", true,
         [](CommandLineOptions& o, const std::string& v) {
             // The lookup gets the name as typed, while the stored form is in lower case, so "PNG"
             // is kept as "png".
             if (!PictureFormatNamed(QString::fromStdString(v)))
                 return "invalid format " + Quoted(v) + ": give bmp, png, svg or pdf";
             o.format = lowerCase(v);
             return std::string();
         }},
        named("--ink", "ink", "colour or black", &InkNamed, &CommandLineOptions::ink),
        named("--line", "line weight", "thin, normal or thick", &LineWeightNamed,
              &CommandLineOptions::line),
        {"--per-page", true,
         [](CommandLineOptions& o, const std::string& v) {
             // The length test comes first, so that front() is not called on an empty string and
             // "12" is not taken for 1. The digit becomes its value by subtraction, '4' - '0'
             // being 4; a letter gives a number that is not among the choices, such as 49 for 'a'.
             if (v.size() != 1 || !IsMazesPerPage(v.front() - '0'))
                 return "invalid per-page " + Quoted(v) + ": give " + perPageChoices();
             o.perPage = v.front() - '0';
             return std::string();
         }},
        {"--title", true,
         [](CommandLineOptions& o, const std::string& v) {
             // Any text is taken, even an empty one, so this rule has no error to return.
             o.title = v;
             return std::string();
         }},
        flag("--no-name-line", &CommandLineOptions::noNameLine),
        flag("--plotter", &CommandLineOptions::plotter),
        {"--poster", true,
         [](CommandLineOptions& o, const std::string& v) {
             // Handled like --page. The value stored is not empty, which is how ParseCommandLine
             // later tells that a poster was asked for.
             const std::string poster = lowerCase(v);
             if (!PaperNamed(QString::fromStdString(poster)))
                 return "invalid poster size " + Quoted(v) + ": give " + paperChoices();
             o.poster = poster;
             return std::string();
         }},
        {"--overlap", true,
         [](CommandLineOptions& o, const std::string& v) {
             bool ok = !v.empty() && v.find_first_not_of("0123456789.") == std::string::npos;
             const double mm = ok ? QString::fromStdString(v).toDouble(&ok) : 0;
             if (!ok || mm < PosterPlan::MIN_OVERLAP || mm > PosterPlan::MAX_OVERLAP)
                 return "invalid overlap " + Quoted(v) + ": give millimetres from " +
                        number(PosterPlan::MIN_OVERLAP) + " to " + number(PosterPlan::MAX_OVERLAP);
             o.overlap = mm;
             return std::string();
         }},
    };
    return table;
}

} // namespace

std::string UsageText() {
    // The text as printed, a line of the source for each line, but for the limits and lists in
    // braces, which come from where the program keeps them.
    // clang-format off
    std::string text =
        "Usage: gyrelith [FILE]\n"
        "       gyrelith --size N|--rings R [--seed S] [--solution] [--page PAPER]\n"
        "                [--pixels P] [--ink colour|black] [--line thin|normal|thick]\n"
        "                --export FILE\n"
        "       gyrelith --size N|--rings R [--seed S] [--solution] --plotter\n"
        "                [--page PAPER] [--ink colour|black] [--line thin|normal|thick]\n"
        "                --export FILE.svg\n"
        "       gyrelith --size N|--rings R [--seed S] [--solution] --poster SIZE\n"
        "                [--page PAPER] [--overlap MM] [--ink colour|black]\n"
        "                [--line thin|normal|thick] --export FILE.pdf\n"
        "       gyrelith --size N|--rings R [--seed S] --count K [--answers]\n"
        "                [--page PAPER] [--pixels P]\n"
        "                [--per-page {per-page|}] [--title TEXT] [--no-name-line]\n"
        "                [--ink colour|black] [--line thin|normal|thick]\n"
        "                --export FILE.pdf|DIR [--format bmp|png|svg|pdf]\n"
        "       gyrelith --size N|--rings R [--seed S] --json FILE\n"
        "Draws round mazes to print and solve. Without options it opens the window.\n"
        "\n"
        "  --size N      maze size, {sizes}\n"
        "  --rings R     a maze of R rings of cells, {rings}, instead of a size;\n"
        "                named rR-S (--rings {max size rings} is --size {max size})\n"
        "  --seed S      seed the maze generator with S (0 to 4294967295), so that\n"
        "                the same maze can be made again; without it each run\n"
        "                takes its own seed and tells it on a terminal\n"
        "  --export FILE write the maze's picture to FILE; its extension gives the\n"
        "                format: .bmp ({side} x {side}, 24-bit), .png, .svg, or .pdf (one\n"
        "                printed page; a maze of more than {max size rings} rings fills the page)\n"
        "  --solution    draw the whole solution path in the picture\n"
        "  --page PAPER  paper of PDF pages and plotter drawings: a4, letter, a3, a2,\n"
        "                a1, a0, tabloid, or WxHmm, W by H millimetres (default: the\n"
        "                locale's)\n"
        "  --plotter     write FILE.svg as a drawing for pen plotters and cutters: the\n"
        "                page in millimetres, the walls as few long strokes ordered\n"
        "                for little pen travel and the solution as one centre line,\n"
        "                each in an Inkscape layer of its own\n"
        "  --poster SIZE print FILE.pdf as a poster of SIZE (a paper name or WxHmm,\n"
        "                as for --page) tiled over sheets of --page: a map page, then\n"
        "                each sheet with its part of the maze, alignment marks and a\n"
        "                label; at most {max sheets} sheets\n"
        "  --overlap MM  millimetres the sheets of a poster overlap, {overlaps} (default\n"
        "                {default overlap})\n"
        "  --pixels P    side of BMP and PNG pictures, {pixels} (default {side})\n"
        "  --ink INK     colour or color (default: orange walls, a green and blue\n"
        "                path) or black (black walls, a dark and light grey path)\n"
        "                for black-and-white printers and photocopiers\n"
        "  --line WEIGHT line weight of walls and path: thin, normal (default) or thick\n"
        "  --count K     K mazes ({count}) with the seeds S, S+1, ..., in FILE.pdf,\n"
        "                each captioned with its size and seed; or, when --export\n"
        "                names a directory, one file each, gyrelith-N-S.bmp; after\n"
        "                4294967295 the seeds go on from 0 (a seed from the system\n"
        "                leaves room for K mazes)\n"
        "  --answers     add the solutions: answer pages after the maze pages, laid\n"
        "                out alike, or files named gyrelith-N-S-solution.bmp\n"
        "  --per-page P  mazes a page of FILE.pdf: {per-page default}\n"
        "  --title TEXT  a heading at the top of every page of FILE.pdf\n"
        "  --no-name-line\n"
        "                leave out the line \"{name line}\" at the\n"
        "                top of the maze pages of FILE.pdf\n"
        "  --format F    format of the files in a directory: bmp (default), png, svg\n"
        "                or pdf\n"
        "  --json FILE   write the maze and its solution as JSON to FILE (- for\n"
        "                standard output)\n"
        "  -h, --help    show this help and exit\n"
        "  --version     show the version and exit\n"
        "Words such as colour, thick, png or a4 may be given in any case.\n"
        "\n"
        "Exit status: 0 when all went well, 1 when a file could not be written,\n"
        "2 when the command line was wrong.\n";
    // clang-format on
    const auto range = [](auto min, auto max) { return number(min) + " to " + number(max); };
    // The names must match the text in every character, as a placeholder without an entry here
    // would be printed with its braces. The closing brace belongs to the name and keeps "{max
    // size}" from matching the start of "{max size rings}". The default for mazes per page is read
    // from a fresh WorksheetPlan, so the help follows a change made there.
    const std::pair<std::string_view, std::string> values[] = {
        {"{sizes}", number(MIN_SIZE) + " (" + number(RingsOfSize(MIN_SIZE)) +
                        " rings of cells) to " + number(MAX_SIZE) + " (" +
                        number(RingsOfSize(MAX_SIZE)) + " rings)"},
        {"{max size}", number(MAX_SIZE)},
        {"{max size rings}", number(RingsOfSize(MAX_SIZE))},
        {"{rings}", range(MIN_CELL_RINGS, MAX_CELL_RINGS)},
        {"{side}", number(CLASSIC_SIDE)},
        {"{pixels}", range(kMinPixels, kMaxPixels)},
        {"{count}", range(1, MAX_WORKSHEET_MAZES)},
        {"{per-page|}", perPageChoices("|", "|")},
        {"{per-page default}", perPageChoices(", ", " or ", WorksheetPlan().perPage)},
        {"{name line}", SheetLayout::NAME_LINE},
        {"{max sheets}", number(PosterPlan::MAX_SHEETS)},
        {"{overlaps}", range(PosterPlan::MIN_OVERLAP, PosterPlan::MAX_OVERLAP)},
        {"{default overlap}", number(PosterPlan::DEFAULT_OVERLAP)},
    };
    for (const auto& [name, value] : values) {
        // A placeholder may occur several times, as {side} does. The search goes on behind the
        // inserted value, so a value that held its own placeholder could not make this loop
        // endless.
        for (std::size_t at = text.find(name); at != std::string::npos;
             at = text.find(name, at + value.size()))
            text.replace(at, name.size(), value);
    }
    return text;
}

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
    // A lone "-" and the double-dash options give an empty name, which matches no entry of the two
    // lists, so such arguments are kept.
    if (arg.size() < 2 || arg[0] != '-' || arg[1] == '-')
        return {};
    const std::size_t equals = arg.find('=');
    // The count leaves out the dash: in "-style=fusion" the equals sign is at 5 + 1 = 6, and the 5
    // characters from position 1 are "style".
    return arg.substr(1, equals == std::string::npos ? std::string::npos : equals - 1);
}

} // namespace

// Keeps the remaining arguments in their order: "-platform offscreen --size 5" leaves "--size" and
// "5". A single-dash argument that is on neither list, such as -h, stays for ParseCommandLine to
// judge.
std::vector<std::string> WithoutWindowSystemOptions(const std::vector<std::string>& args) {
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string name = optionName(args[i]);
        // Name and equals sign are read before the loops, since i may move on to the option's
        // value inside them.
        const bool hasValue = args[i].find('=') != std::string::npos;
        bool known = false;
        for (const char* option : kWindowSystemOptionsWithValue) {
            // If the option is the last argument, i runs past the end. That does no harm: known is
            // then true, so args[i] is not read again and the outer loop stops.
            if (name == option) {
                known = true;
                if (!hasValue)
                    ++i; // its value
            }
        }
        // A flag takes no value, so the argument after it is kept, and a flag written with an
        // equals sign does not count as one of Qt's.
        for (const char* flag : kWindowSystemFlags)
            known = known || (name == flag && !hasValue);
        if (!known)
            rest.push_back(args[i]);
    }
    return rest;
}

// Only the first argument decides. A lone "-", an empty argument or a file name gives false, even
// if options follow it. The size test also protects front() from an empty string.
bool WantsCommandLine(const std::vector<std::string>& args) {
    return !args.empty() && args.front().size() > 1 && args.front().front() == '-';
}

// On failure the result is empty and error holds the message; on success error is empty. When an
// option that takes a value is repeated, the last value stands.
std::optional<CommandLineOptions> ParseCommandLine(const std::vector<std::string>& args,
                                                   std::string& error) {
    CommandLineOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> value;
        // Only double-dash options are split, and at the first equals sign, so "--title=a=b" has
        // the value "a=b", while "-h=1" stays whole and is unknown. "--title=" yields an empty
        // value, which is not the same as none.
        if (const auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name.resize(eq);
        }
        const OptionRule* option = nullptr;
        for (const OptionRule& candidate : optionTable()) {
            // Names must match in full and in case; abbreviations are not recognised.
            if (name == candidate.name)
                option = &candidate;
        }
        if (!option) {
            error = name.rfind("-", 0) == 0 ? "unknown option " + Quoted(name)
                                            : "unexpected argument " + Quoted(name);
            return std::nullopt;
        }
        if (!option->takesValue && value) {
            error = "option " + Quoted(name) + " takes no value";
            return std::nullopt;
        }
        // The next argument is taken as the value whatever it looks like. This lets "--json -"
        // work, and it also means that "--title --answers" sets the title to "--answers". Moving i
        // on keeps the value from being read as an option.
        if (option->takesValue && !value) {
            if (i + 1 >= args.size()) {
                error = "option " + Quoted(name) + " needs a value";
                return std::nullopt;
            }
            value = args[++i];
        }
        error = option->apply(options, value.value_or(std::string()));
        if (!error.empty())
            return std::nullopt;
    }
    // Help and version need no maze, so they return before the checks on combinations. The
    // arguments have all been parsed by now, so an unknown option beside --help is still an error.
    if (options.help || options.version)
        return options;
    // Zero stands for an option that was not given, which relies on 0 being outside the allowed
    // sizes and ring counts.
    if (options.size == 0 && options.rings == 0) {
        error = "no maze size: give --size N with N from " + number(MIN_SIZE) + " to " +
                number(MAX_SIZE) + ", or --rings R with R from " + number(MIN_CELL_RINGS) + " to " +
                number(MAX_CELL_RINGS);
        return std::nullopt;
    }
    if (options.size != 0 && options.rings != 0) {
        error = "--size and --rings both give the maze's size: give one of them";
        return std::nullopt;
    }
    // One output is enough, but a single maze may have both. From here on an empty exportPath
    // implies that a JSON file was asked for.
    if (options.jsonPath.empty() && options.exportPath.empty()) {
        error = "nothing to write: give --export FILE or --json FILE";
        return std::nullopt;
    }
    // A --format on its own is held to the same two rules as a worksheet, so it cannot be combined
    // with --json either.
    if (options.IsWorksheet() || !options.format.empty()) {
        if (options.exportPath.empty()) {
            error = "--count, --answers and --format need --export FILE.pdf or --export DIR";
            return std::nullopt;
        }
        if (!options.jsonPath.empty()) {
            error = "--json writes one maze; it does not go with --count or --answers";
            return std::nullopt;
        }
    }
    // This is reached with --json alone, as in "--size 5 --pixels 500 --json out.json", where the
    // side of a picture would have no effect.
    if (options.pixels && options.exportPath.empty()) {
        error = "--pixels is for pictures: give --export FILE or --export DIR";
        return std::nullopt;
    }
    if ((options.ink || options.line) && options.exportPath.empty()) {
        error = "--ink and --line are for pictures: give --export FILE or --export DIR";
        return std::nullopt;
    }
    // The layout options do not make a worksheet by themselves, so a title given for a single maze
    // is refused instead of being silently dropped.
    if (options.HasPageLayout() && !options.IsWorksheet()) {
        error = "--per-page, --title and --no-name-line lay out a worksheet: give --count or "
                "--answers with --export FILE.pdf";
        return std::nullopt;
    }
    // The messages name FILE.svg or FILE.pdf, but the checks in this function look only at whether
    // a path was given, not at its extension.
    if (options.plotter && (options.exportPath.empty() || options.IsWorksheet())) {
        error = "--plotter draws one maze: give --export FILE.svg without --count or --answers";
        return std::nullopt;
    }
    // The plotter check above does not look at poster, so this is the place where the two are kept
    // apart.
    if (!options.poster.empty() &&
        (options.exportPath.empty() || options.IsWorksheet() || options.plotter)) {
        error = "--poster prints one maze: give --export FILE.pdf without --count, --answers "
                "or --plotter";
        return std::nullopt;
    }
    if (options.overlap && options.poster.empty()) {
        error = "--overlap is for posters: give --poster SIZE with it";
        return std::nullopt;
    }
    // The whole-path picture belongs to a single maze; a worksheet has its solutions drawn
    // separately through --answers, so the two switches are not interchangeable.
    if (options.IsWorksheet() && options.solution) {
        error = "--solution draws one picture; with --count give --answers for the solutions";
        return std::nullopt;
    }
    // Callers can rely on exactly one of size and rings being non-zero here, and on at least one
    // output path being set.
    return options;
}
